/*
 * Lets the user delete or drag points with the mouse. A right press makes `pick_nearest` choose
 * and highlight a point, then opens a menu whose entries call `delete_point` or `move_point`.
 * After `move_point`, each mouse move replaces the stored point by one at the pointer, until a
 * press ends it. `moving_point` has to follow each replacement, because the next one finds its
 * point by those coordinates. The menu is made in `on_activation`, which must therefore come
 * before a right press.
 */
#include "demo/move_delete_tool.h"

#include <QMenu>
#include <QMessageBox>
#include <algorithm>

#include "viewer/drawing_stream.h"
#include "viewer/interaction/mouse_events.h"
#include "viewer/interaction/xor_drawing.h"

template <class R>
void Qt_widget_move_list_point<R>::on_mouse_press(QMouseEvent* event) {
  // There is nothing left to store, since each move has already updated the list.
  if (event->button() == Qt::LeftButton) moving = false;
  if (event->button() != Qt::RightButton) return;

  // `pick_nearest` dereferences the smallest element, which an empty list does not have.
  if (points->empty()) {
    QMessageBox::warning(owner, "There are no points in the list!",
                         "Generate some points first or add it with the          "
                         "input tool before using this tool!");
    return;
  }
  const QPoint pixel = ZORV::pixel_of(*event);
  pick_nearest(pixel);
  // This returns at once. The choice arrives later through the slots, by which time the list may
  // have changed.
  popup->popup(owner->mapToGlobal(pixel));
}

template <class R>
void Qt_widget_move_list_point<R>::on_mouse_move(QMouseEvent* event) {
  if (!moving) return;
  const auto target = owner->to_world<Point>(ZORV::pixel_of(*event));
  *owner << ZORV::rgb_green << ZORV::Marker_size{5} << ZORV::filled_circle << moving_point
         << target;
  erase_first_match(moving_point);
  points->push_back(target);
  owner->redraw();
  moving_point = target;
}

template <class R>
void Qt_widget_move_list_point<R>::delete_point() {
  erase_first_match(picked_point);
  owner->redraw();
}

template <class R>
void Qt_widget_move_list_point<R>::move_point() {
  moving = true;
  // The pointer is by now at the menu entry. Without this the next movement would pull the point
  // over there.
  QCursor::setPos(owner->mapToGlobal(owner->to_pixel(moving_point)));
}

template <class R>
void Qt_widget_move_list_point<R>::on_activation() {
  saved_cursor = owner->cursor();
  owner->setCursor(tool_cursor);
  // The tool can be switched on many times, and one menu serves them all.
  if (popup) return;
  popup = new QMenu(owner);
  popup->addAction("Delete Point", this, &Qt_widget_movepoint_helper::delete_point);
  popup->addAction("Move Point", this, &Qt_widget_movepoint_helper::move_point);
}

template <class R>
void Qt_widget_move_list_point<R>::on_deactivation() {
  owner->setCursor(saved_cursor);
}

template <class R>
void Qt_widget_move_list_point<R>::pick_nearest(QPoint pixel) {
  const auto clicked = owner->to_world<Point>(pixel);
  // Squared distances have the same order as distances, so no root is needed. Of equally near
  // points the first in the list wins.
  moving_point = picked_point = *std::ranges::min_element(
      *points, {}, [&](const Point& point) { return sq_distance(point, clicked); });
  moving = false;

  // Made before the XOR begins, these settings outlast it.
  *owner << ZORV::rgb_green << ZORV::Marker_size{7} << ZORV::filled_circle;
  const ZORV::Xor_drawing highlight(*owner, ZORV::rgb_green);
  *owner << picked_point;
}

template <class R>
void Qt_widget_move_list_point<R>::erase_first_match(const Point& point) {
  const auto match = std::ranges::find_if(*points, [&](const Point& stored) {
    // A shared representation settles the match quickly, and the coordinates find equal points
    // that were made separately. Of several equal points only the first is erased.
    return stored.shares_representation_with(point) ||
           (stored.x() == point.x() && stored.y() == point.y());
  });
  if (match != points->end()) points->erase(match);
}

// The member functions are defined in this source file, so a further type needs its own line here
// to link.
template class Qt_widget_move_list_point<ZORV::Cartesian<double>>;
