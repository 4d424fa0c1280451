/*
 * Pans by the world distance between press and release. The press stores an anchor pixel, each
 * move replaces the XOR line and label, and the release erases them and shifts the view. A timer
 * keeps setting the hand cursor.
 */
#include "viewer/navigation/hand_tool.h"

#include "viewer/icons/closed_hand.xpm"
#include "viewer/icons/open_hand.xpm"
#include "viewer/interaction/mouse_events.h"

namespace ZORV {
namespace {

constexpr int cursor_interval_ms = 100;
// The whole label if both numbers fit their 20 columns: 4 + 20 + 5 + 20. Longer numbers push its
// end past the cut.
constexpr int label_length = 49;

/// XOR flips every partly covered pixel in full, which would smear antialiased letters.
void draw_crisp_text(QPainter& painter, QPoint start, const QString& text) {
  QFont font = painter.font();
  font.setStyleStrategy(QFont::NoAntialias);
  painter.save();
  painter.setFont(font);
  painter.drawText(start, text);
  painter.restore();
}

}  // namespace

void Qt_widget_handtool::on_mouse_press(QMouseEvent* event) {
  if (!is_plain_left(*event)) return;
  show_hand(/*closed=*/true);
  // A release with Shift, Control or Alt held does not end a drag, so one may still be running; it
  // keeps its first anchor.
  if (dragging) return;
  const QPoint anchor = pixel_of(*event);
  anchor_x = anchor.x();
  anchor_y = anchor.y();
  dragging = true;
}

void Qt_widget_handtool::on_mouse_release(QMouseEvent* event) {
  if (!is_plain_left(*event)) return;
  show_hand(/*closed=*/false);
  if (!dragging) return;
  erase_band();  // The widget may refuse the shift, and then no redraw wipes the band.
  const QPointF drag = drag_to(pixel_of(*event));
  // The view moves against the drag so that the scene follows the pointer: from world x 2 to 5 the
  // drag is 3 and the shift -3.
  owner->shift_view(-drag.x(), -drag.y());
  dragging = false;
}

void Qt_widget_handtool::on_mouse_move(QMouseEvent* event) {
  if (!dragging) return;
  const QPoint end = pixel_of(*event);
  move_band_to(end.x(), end.y());
  *owner << rgb_green;  // The pen keeps the label's colour.
}

void Qt_widget_handtool::timerEvent(QTimerEvent* /*event*/) {
  if (owner) show_hand(dragging);
}

void Qt_widget_handtool::on_activation() {
  saved_cursor = owner->cursor();
  show_hand(/*closed=*/false);
  // An inactive layer misses redraws, so the band on record may be gone from the screen, and
  // erasing it would draw it.
  abandon_band();
  cursor_timer.start(cursor_interval_ms, this);
}

void Qt_widget_handtool::on_deactivation() {
  owner->setCursor(saved_cursor);
  cursor_timer.stop();
}

void Qt_widget_handtool::draw_band_to(int x, int y) {
  // Computed again when erasing; the text matches as long as the anchor and the view are
  // unchanged.
  const QPointF drag = drag_to({x, y});
  const QString label = QString::asprintf(" dx=%20.6f, dy=%20.6f", drag.x(), drag.y());
  QPainter& painter = owner->current_painter();
  *owner << rgb_dark_grey;
  painter.drawLine(anchor_x, anchor_y, x, y);
  *owner << rgb_green;
  draw_crisp_text(painter, {x, y}, label.left(label_length));
}

void Qt_widget_handtool::show_hand(bool closed) {
  owner->setCursor(QCursor(QPixmap(closed ? closed_hand_xpm : open_hand_xpm)));
}

QPointF Qt_widget_handtool::drag_to(QPoint pixel) const {
  return owner->to_world<QPointF>(pixel) - owner->to_world<QPointF>({anchor_x, anchor_y});
}

}  // namespace ZORV
