/*
 * Writes the world position under the pointer to the status bar at each move.
 */
#include "viewer/navigation/mouse_coordinates.h"

#include <QMainWindow>
#include <QStatusBar>

#include "viewer/interaction/mouse_events.h"
#include "viewer/qt_widget.h"

namespace ZORV {

void Qt_widget_show_mouse_coordinates::on_mouse_move(QMouseEvent* event) {
  const auto at = owner->to_world<QPointF>(pixel_of(*event));
  // The negative widths left-align each number in 20 columns, with up to 15 significant digits.
  main_window->statusBar()->showMessage(
      QString("x=%1 y=%2").arg(at.x(), -20, 'g', 15).arg(at.y(), -20, 'g', 15));
}

void Qt_widget_show_mouse_coordinates::on_deactivation() {
  main_window->statusBar()->clearMessage();
}

}  // namespace ZORV
