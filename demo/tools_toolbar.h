#pragma once

#include <QButtonGroup>
#include <QToolBar>
#include <vector>

#include "demo/move_delete_tool.h"
#include "viewer/input/circle_tool.h"
#include "viewer/input/point_tool.h"
#include "viewer/input/rectangle_tool.h"

class QMainWindow;
class QToolButton;

/// Chooses what the mouse does in a viewer: nothing, enter a point (at the start), a rectangle or
/// a circle, or move and delete points. It owns the layers for these.
class Tools_toolbar : public QToolBar {
  Q_OBJECT

 public:
  /// Docks in `window`. `points` is the list to move and delete in, and must outlive the toolbar.
  Tools_toolbar(ZORV::Qt_widget* viewer, QMainWindow* window, std::vector<ZORV::Point>* points);

 private:
  using Kernel = ZORV::Cartesian<double>;
  static constexpr int button_count = 5;

  void add_layers();
  void add_buttons();

  ZORV::Qt_widget* target_widget;
  ZORV::Qt_widget_get_point<Kernel> point_input{Qt::CrossCursor};
  ZORV::Qt_widget_get_iso_rectangle<Kernel> iso_rectangle_input{Qt::CrossCursor};
  ZORV::Qt_widget_get_circle<Kernel> circle_input{Qt::CrossCursor};
  Qt_widget_move_list_point<Kernel> move_delete_tool{Qt::CrossCursor};
  QToolButton* buttons[button_count] = {};
  QButtonGroup tool_group;
};
