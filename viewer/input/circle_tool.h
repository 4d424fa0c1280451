#pragma once

#include "viewer/drawing_stream.h"
#include "viewer/interaction/band_layer.h"
#include "viewer/interaction/input_loan.h"
#include "viewer/interaction/mouse_events.h"

namespace ZORV {

/// Hands over a `Circle_2` for a plain left click on the centre and any left click on the rim.
/// Escape gives the centre up.
///
/// The band needs mouse tracking on the widget. The last one stays until the next redraw.
template <class Kernel>
class Qt_widget_get_circle : public Band_layer<double> {
 public:
  explicit Qt_widget_get_circle(const QCursor& cursor, QObject* parent = nullptr,
                                const char* name = nullptr)
      : Band_layer(parent, name), tool_cursor(cursor) {}

  void on_mouse_press(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const auto clicked = owner->to_world<Point_2<Kernel>>(pixel_of(*event));
    if (center_taken) {
      owner->hand_over(wrap_object(circle_through(clicked)));
      center_taken = false;
      abandon_band();
    } else if (is_plain_left(*event)) {
      center_x = clicked.x();
      center_y = clicked.y();
      center_taken = true;
    }
  }

  void on_mouse_move(QMouseEvent* event) override {
    const QPoint rim = pixel_of(*event);
    if (center_taken) move_band_to(owner->to_world_x(rim.x()), owner->to_world_y(rim.y()));
  }

  void on_key_press(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Escape) return;
    erase_band();
    center_taken = false;
  }

  void on_leave(QEvent* /*event*/) override { erase_band(); }

 private:
  void on_activation() override { input.take(*owner, tool_cursor); }

  void on_deactivation() override {
    input.give_back(*owner);
    center_taken = false;
    abandon_band();
  }

  void draw_band_to(double x, double y) override { *owner << circle_through({x, y}); }

  Circle_2<Kernel> circle_through(const Point_2<Kernel>& rim) const {
    const Point_2<Kernel> center(center_x, center_y);
    return build_circle(center, sq_distance(center, rim));
  }

  QCursor tool_cursor;
  Input_loan input;
  double center_x = 0;  // In the world, so the centre stays put when the view changes.
  double center_y = 0;
  bool center_taken = false;
};

}  // namespace ZORV
