#pragma once

#include "geometry/shapes.h"
#include "viewer/interaction/input_loan.h"
#include "viewer/interaction/mouse_events.h"
#include "viewer/interaction/rectangle_band_layer.h"

namespace ZORV {

/// Hands over an `Iso_rectangle_2` for two plain left clicks on opposite corners. A second click
/// in the row or column of the first is ignored, and Escape gives the first up.
///
/// The band needs mouse tracking on the widget. The last one stays until the next redraw.
template <class Kernel>
class Qt_widget_get_iso_rectangle : public Rectangle_band_layer {
 public:
  explicit Qt_widget_get_iso_rectangle(const QCursor& cursor, QObject* parent = nullptr,
                                       const char* name = nullptr)
      : Rectangle_band_layer(parent, name), tool_cursor(cursor) {}

  void on_mouse_press(QMouseEvent* event) override {
    if (!is_plain_left(*event)) return;
    if (!anchor_taken) {
      set_anchor(pixel_of(*event));
      anchor_taken = true;
    } else if (const auto range = range_to(pixel_of(*event))) {
      owner->hand_over(wrap_object<Iso_rectangle_2<Kernel>>(
          build_iso_rectangle(range->x_min, range->y_min, range->x_max, range->y_max)));
      anchor_taken = false;
      abandon_band();
    }
  }

  void on_mouse_move(QMouseEvent* event) override {
    const QPoint corner = pixel_of(*event);
    if (anchor_taken) move_band_to(corner.x(), corner.y());
  }

  void on_key_press(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Escape) return;
    erase_band();
    anchor_taken = false;
  }

 private:
  void on_activation() override {
    input.take(*owner, tool_cursor);
    abandon_band();
  }

  void on_deactivation() override {
    input.give_back(*owner);
    anchor_taken = false;
  }

  QCursor tool_cursor;
  Input_loan input;
  bool anchor_taken = false;
};

}  // namespace ZORV
