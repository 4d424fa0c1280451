#pragma once

#include <list>
#include <utility>

#include "geometry/kd_tree.h"

namespace ZORV {

/// The points of a tree that lie nearest to a query point. The constructor runs the whole search,
/// and the result does not need the tree any more.
class Nearest_neighbour_search {
 public:
  /// A stored point and its squared distance from the query.
  using Entry = std::pair<Point, double>;

  /// Looks for `count` points, building the tree if need be; throws `std::invalid_argument` if
  /// `count` is below 1. With `eps` 0 the search is exact; above 0, a point found may be up to
  /// 1 + `eps` times as far away as the one it stands in for.
  Nearest_neighbour_search(Point_kd_tree& tree, const Point& query_point, int count, double eps);

  /// Nearest first, and of equally near points the first that the search met. There are fewer
  /// than were asked for only if the tree has fewer.
  const std::list<Entry>& found() const { return found_; }

 private:
  void visit_nearest(const Point_kd_node* node, double rd);
  bool may_improve(double d) const;
  void offer(const Point& p, double d);

  int found_count() const { return static_cast<int>(found_.size()); }
  double worst_distance() const { return found_.back().second; }

  double factor;
  Point query;
  std::list<Entry> found_;
  int k;
};

}  // namespace ZORV
