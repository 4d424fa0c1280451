#pragma once

#include "viewer/interaction/input_loan.h"
#include "viewer/interaction/rectangle_band_layer.h"

namespace ZORV {

/// Zooms to a rectangle dragged with the plain left button. A release in the row or column of the
/// press leaves the drag going; Escape, or switching the layer off, ends it.
class Qt_widget_zoomrect : public Rectangle_band_layer {
 public:
  using Rectangle_band_layer::Rectangle_band_layer;

  void on_mouse_press(QMouseEvent* event) override;
  void on_mouse_release(QMouseEvent* event) override;
  void on_mouse_move(QMouseEvent* event) override;
  void on_key_press(QKeyEvent* event) override;

 private:
  void on_activation() override;
  void on_deactivation() override;
  void end_drag();

  Input_loan input;
  bool dragging = false;
};

}  // namespace ZORV
