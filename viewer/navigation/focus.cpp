/*
 * Centres the view on the clicked point and animates the cursor while active. Activation saves the
 * cursor and starts the timer, each tick shows a frame and picks the next, and deactivation undoes
 * both.
 */
#include "viewer/navigation/focus.h"

#include <QBitmap>

#include "viewer/icons/focus_frame_1.xpm"
#include "viewer/icons/focus_frame_2.xpm"
#include "viewer/icons/focus_frame_3.xpm"
#include "viewer/icons/focus_mask_1.xpm"
#include "viewer/icons/focus_mask_2.xpm"
#include "viewer/icons/focus_mask_3.xpm"
#include "viewer/interaction/mouse_events.h"
#include "viewer/qt_widget.h"

namespace ZORV {
namespace {

constexpr int frame_interval_ms = 200;

QCursor masked_cursor(const char* const* picture, const char* const* mask) {
  QPixmap frame(picture);
  frame.setMask(QBitmap::fromPixmap(QPixmap(mask)));
  // With no hot spot given, QCursor uses the centre of the picture.
  return QCursor(frame);
}

}  // namespace

Qt_widget_focus::Qt_widget_focus(QObject* parent, const char* name)
    : Qt_widget_layer(parent, name),
      frame_cursors{masked_cursor(focus_frame_1_xpm, focus_mask_1_xpm),
                    masked_cursor(focus_frame_2_xpm, focus_mask_2_xpm),
                    masked_cursor(focus_frame_3_xpm, focus_mask_3_xpm)} {}

void Qt_widget_focus::on_mouse_press(QMouseEvent* event) {
  if (!is_plain_left(*event)) return;
  const auto clicked = owner->to_world<QPointF>(pixel_of(*event));
  owner->center_on(clicked.x(), clicked.y());
}

void Qt_widget_focus::timerEvent(QTimerEvent* /*event*/) {
  // If the widget is destroyed first, the deactivation hook no longer runs and the timer ticks on
  // without an owner.
  if (owner) owner->setCursor(frame_cursors[frame_number - 1]);
  // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1.
  frame_number = frame_number % frame_count + 1;
}

void Qt_widget_focus::on_activation() {
  saved_cursor = owner->cursor();
  frame_timer.start(frame_interval_ms, this);
  frame_number = 1;
}

void Qt_widget_focus::on_deactivation() {
  owner->setCursor(saved_cursor);
  frame_timer.stop();
}

}  // namespace ZORV
