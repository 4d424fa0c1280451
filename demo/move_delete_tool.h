#pragma once

#include <QCursor>
#include <vector>

#include "geometry/shapes.h"
#include "viewer/layer.h"

class QMenu;

/// The slots of `Qt_widget_move_list_point`, which as a template cannot declare any.
class Qt_widget_movepoint_helper : public ZORV::Qt_widget_layer {
  Q_OBJECT

 public slots:
  virtual void delete_point() = 0;
  virtual void move_point() = 0;
  void stateChanged(int state) { Qt_widget_layer::stateChanged(state); }
};

/// Edits a list of points. A right click picks the nearest and offers to delete it, or to let it
/// follow the pointer until the next click. Each change redraws this tool's viewer alone.
///
/// It is instantiated for `ZORV::Cartesian<double>`.
template <class R>
class Qt_widget_move_list_point : public Qt_widget_movepoint_helper {
 public:
  using Point = ZORV::Point_2<R>;

  explicit Qt_widget_move_list_point(const QCursor& cursor) : tool_cursor(cursor) {}

  void on_mouse_press(QMouseEvent* event) override;
  /// A point that has moved is the last of the list.
  void on_mouse_move(QMouseEvent* event) override;
  void delete_point() override;
  /// Makes the pointer jump to the picked point and take it along.
  void move_point() override;

  /// The list to edit. The tool's maker sets it before any event arrives.
  std::vector<Point>* points = nullptr;

 private:
  void on_activation() override;
  void on_deactivation() override;

  void pick_nearest(QPoint pixel);
  /// Erases nothing if the list was changed meanwhile and has no such point.
  void erase_first_match(const Point& point);

  bool moving = false;
  Point moving_point;
  Point picked_point;
  QMenu* popup = nullptr;  ///< Made at the first activation; the viewer owns it.
  QCursor tool_cursor;
  QCursor saved_cursor;
};
