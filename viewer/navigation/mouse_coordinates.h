#pragma once

#include "viewer/layer.h"

class QMainWindow;

namespace ZORV {

/// Shows the pointer's world coordinates in a status bar, and clears that when switched off.
class Qt_widget_show_mouse_coordinates : public Qt_widget_layer {
 public:
  /// `window` must be there whenever the layer is active.
  explicit Qt_widget_show_mouse_coordinates(QMainWindow* window, QObject* parent = nullptr,
                                            const char* name = nullptr)
      : Qt_widget_layer(parent, name), main_window(window) {}

  void on_mouse_move(QMouseEvent* event) override;

 private:
  void on_deactivation() override;

  QMainWindow* main_window;
};

}  // namespace ZORV
