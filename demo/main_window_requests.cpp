/*
 * Handles the shapes that the user enters and the neighbour search from the menu. `get_new_object`
 * sorts an object by its type: a point joins the shared list, while a rectangle or circle goes to
 * `answer_range_request`, where overloading picks the matching `points_inside`. `n_search` makes
 * its own random queries. Both kinds of search work on a fresh tree from `make_tree`.
 */
#include <cmath>
#include <iostream>
#include <iterator>
#include <vector>

#include "demo/main_window.h"
#include "demo/shared_state.h"
#include "geometry/nearest_neighbour_search.h"
#include "geometry/point_sources.h"
#include "viewer/drawing_stream.h"

using namespace ZORV;

namespace {

constexpr int leaf_capacity = 3;
constexpr int neighbour_queries = 30;

/// Each request gets a tree of its own, which copies the points as they are now.
Point_kd_tree make_tree() {
  return {shown_points.begin(), shown_points.end(), Midpoint_slide_rule(leaf_capacity)};
}

std::vector<Point> points_inside(const Iso_rectangle& rectangle) {
  const Box_range_query query(rectangle.min_corner(), rectangle.max_corner(), 0.0);
  std::cout << "construct tree with " << shown_points.size() << " points" << std::endl;
  Point_kd_tree tree = make_tree();
  std::cout << "search" << std::endl;
  std::vector<Point> found;
  tree.range_search(std::back_inserter(found), query);
  std::cout << "search done. found " << found.size() << " points" << std::endl;
  return found;
}

std::vector<Point> points_inside(const Circle& circle) {
  // A circle holds its squared radius, while the query takes the plain one: 0.25 becomes 0.5.
  const Ball_range_query query(circle.center(), std::sqrt(circle.squared_radius()), 0.0);
  std::vector<Point> found;
  make_tree().range_search(std::back_inserter(found), query);
  return found;
}

void answer_range_request(Qt_widget& viewer, const auto& shape) {
  const std::vector<Point> found = points_inside(shape);
  // Wipes the previous answer and draws the points anew. It has to come before the output below,
  // which it would otherwise erase.
  viewer.redraw();
  const Held_output held(viewer);
  viewer << rgb_red << shape;
  for (const Point& point : found) viewer << point;
}

}  // namespace

void MyWindow::get_new_object(Object object) {
  // `object_to` reports whether the object has the type of its first argument, so the branches try
  // one type after another. An object of another type is ignored.
  if (Point point; object_to(point, object)) {
    shown_points.push_back(point);
    ++change_count;
  } else if (Iso_rectangle rectangle; object_to(rectangle, object)) {
    answer_range_request(*viewer, rectangle);
  } else if (Circle circle; object_to(circle, object)) {
    answer_range_request(*viewer, circle);
  }
}

// Unlike a range request this does not redraw first, so the answers of repeated searches add up
// until something else redraws the viewer.
void MyWindow::n_search() {
  Point_kd_tree tree = make_tree();
  std::vector<Point> queries;
  take_n(Square_point_source(1.0, &default_random_source), neighbour_queries,
         std::back_inserter(queries));

  const Held_output held(*viewer);
  // Each query point is drawn after its red segment, so that it lies on top of the line's end.
  for (const Point& query : queries) {
    const Nearest_neighbour_search search(tree, query, 1, 0.0);
    for (const auto& [neighbour, squared_distance] : search.found()) {
      *viewer << rgb_red << Segment(query, neighbour);
    }
    *viewer << rgb_yellow << query;
  }
}
