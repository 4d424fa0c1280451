#include "viewer/navigation/zoom_rectangle.h"

#include "viewer/interaction/mouse_events.h"

namespace ZORV {

void Qt_widget_zoomrect::on_mouse_press(QMouseEvent* event) {
  if (dragging || !is_plain_left(*event)) return;
  set_anchor(pixel_of(*event));
  dragging = true;
}

void Qt_widget_zoomrect::on_mouse_release(QMouseEvent* event) {
  if (!dragging || !is_plain_left(*event)) return;
  if (const auto range = range_to(pixel_of(*event))) {
    end_drag();  // The widget may refuse the range, and then no redraw wipes the band.
    owner->set_visible_range(range->x_min, range->x_max, range->y_min, range->y_max);
  }
}

void Qt_widget_zoomrect::on_mouse_move(QMouseEvent* event) {
  const QPoint corner = pixel_of(*event);
  if (dragging) move_band_to(corner.x(), corner.y());
}

void Qt_widget_zoomrect::on_key_press(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) end_drag();
}

void Qt_widget_zoomrect::on_activation() {
  input.take(*owner, Qt::CrossCursor);
  abandon_band();
}

void Qt_widget_zoomrect::on_deactivation() {
  input.give_back(*owner);
  dragging = false;
  owner->redraw();
}

void Qt_widget_zoomrect::end_drag() {
  erase_band();
  dragging = false;
}

}  // namespace ZORV
