#pragma once

#include <QBasicTimer>
#include <QCursor>

#include "viewer/interaction/band_layer.h"

namespace ZORV {

/// Pans with the plain left button. During the drag a line and a label show the way in world
/// units; on release the scene moves by as much. The cursor is a hand that closes while dragging.
class Qt_widget_handtool : public Band_layer<int> {
 public:
  using Band_layer::Band_layer;

  void on_mouse_press(QMouseEvent* event) override;
  void on_mouse_release(QMouseEvent* event) override;
  void on_mouse_move(QMouseEvent* event) override;

 private:
  void timerEvent(QTimerEvent* event) override;
  void on_activation() override;
  void on_deactivation() override;
  void draw_band_to(int x, int y) override;

  void show_hand(bool closed);
  /// The way from the anchor to a pixel, in world units.
  QPointF drag_to(QPoint pixel) const;

  QCursor saved_cursor;
  QBasicTimer cursor_timer;  ///< Brings the hand back when something else has set a cursor.
  int anchor_x = 0;
  int anchor_y = 0;
  bool dragging = false;
};

}  // namespace ZORV
