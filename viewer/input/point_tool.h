/*
 * Maps the pixel of an accepted press to the world through the owner's current view and passes the
 * point on as a wrapped object. From activation to deactivation the widget shows the tool's
 * cursor.
 */
#pragma once

#include <QCursor>

#include "geometry/shapes.h"
#include "viewer/interaction/mouse_events.h"
#include "viewer/qt_widget.h"

namespace ZORV {

/// Hands over a `Point_2` for each plain left click.
template <class Kernel>
class Qt_widget_get_point : public Qt_widget_layer {
 public:
  explicit Qt_widget_get_point(const QCursor& cursor, QObject* parent = nullptr,
                               const char* name = nullptr)
      : Qt_widget_layer(parent, name), tool_cursor(cursor) {}

  void on_mouse_press(QMouseEvent* event) override {
    if (!is_plain_left(*event)) return;
    owner->hand_over(wrap_object(owner->to_world<Point_2<Kernel>>(pixel_of(*event))));
  }

 private:
  void on_activation() override {
    // Read before the new cursor goes on, or deactivation would bring back the tool's own.
    saved_cursor = owner->cursor();
    owner->setCursor(tool_cursor);
  }

  void on_deactivation() override { owner->setCursor(saved_cursor); }

  QCursor tool_cursor;
  QCursor saved_cursor;
};

}  // namespace ZORV
