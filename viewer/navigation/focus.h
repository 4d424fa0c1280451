#pragma once

#include <QBasicTimer>
#include <QCursor>
#include <array>

#include "viewer/layer.h"

namespace ZORV {

/// Centres the view on a plain left click. The cursor is a frame that keeps closing in.
class Qt_widget_focus : public Qt_widget_layer {
 public:
  explicit Qt_widget_focus(QObject* parent = nullptr, const char* name = nullptr);

  void on_mouse_press(QMouseEvent* event) override;

 private:
  static constexpr int frame_count = 3;

  void timerEvent(QTimerEvent* event) override;
  void on_activation() override;
  void on_deactivation() override;

  std::array<QCursor, frame_count> frame_cursors;
  int frame_number = 1;  ///< The frame that the next tick shows, counted from 1.
  QCursor saved_cursor;
  QBasicTimer frame_timer;
};

}  // namespace ZORV
