#pragma once

#include <algorithm>
#include <array>
#include <concepts>

#include "geometry/cell_box.h"

namespace ZORV {

/// A region that `Point_kd_tree::range_search` can look for.
template <class Query>
concept Range_query = requires(const Query& query, const Point& p, const Cell_box& b) {
  { query.point_inside(p) } -> std::same_as<bool>;
  { query.box_intersects(b) } -> std::same_as<bool>;  // If not, b is skipped.
  { query.box_inside(b) } -> std::same_as<bool>;      // If so, all of b is reported untested.
};

/// The points with min <= p < max on both axes. The corners may come in any order.
/// With `eps` above 0, points within `eps` of the edge may be reported or not.
class Box_range_query {
 public:
  Box_range_query(const Point& p, const Point& q, double eps)
      : Box_range_query(Iso_rectangle(p, q), eps) {}

  const Point& min_corner() const { return min_corner_; }
  const Point& max_corner() const { return max_corner_; }
  double eps() const { return eps_; }

  bool point_inside(const Point& p) const {
    return on_both_axes([&](int i) { return min[i] <= p[i] && p[i] < max[i]; });
  }

  bool box_intersects(const Cell_box& b) const {
    return on_both_axes(
        [&](int i) { return b.low[i] <= max[i] - eps_ && min[i] + eps_ <= b.high[i]; });
  }

  bool box_inside(const Cell_box& b) const {
    return on_both_axes(
        [&](int i) { return b.high[i] < max[i] + eps_ && min[i] - eps_ < b.low[i]; });
  }

 private:
  static constexpr int dim = Cell_box::dim;

  Box_range_query(const Iso_rectangle& box, double eps)
      : min_corner_(box.min_corner()), max_corner_(box.max_corner()), eps_(eps) {}

  static bool on_both_axes(auto holds) { return holds(0) && holds(1); }

  Point min_corner_;
  Point max_corner_;
  double eps_;
  // The corners again, for the tests to read without going through the handles.
  std::array<double, dim> min{min_corner_.x(), min_corner_.y()};
  std::array<double, dim> max{max_corner_.x(), max_corner_.y()};
};

/// The points nearer to `center` than `radius`: the circle itself is outside.
/// With `eps` above 0, points within `eps` of the circle may be reported or not.
class Ball_range_query {
 public:
  /// An `eps` above `radius` counts as `radius`.
  Ball_range_query(const Point& center, double radius, double eps)
      : center_(center), radius_(radius), eps_(std::min(eps, radius)) {}

  const Point& center() const { return center_; }
  double radius() const { return radius_; }
  double eps() const { return eps_; }

  bool point_inside(const Point& p) const { return sq_distance(center_, p) < square(radius_); }

  bool box_intersects(const Cell_box& b) const {
    return min_sq_distance(center_, b) < square(radius_ - eps_);
  }

  bool box_inside(const Cell_box& b) const {
    double to_farthest_corner = 0;
    for (int i = 0; i < dim; ++i) {
      to_farthest_corner += square(std::max(b.high[i] - center_[i], center_[i] - b.low[i]));
    }
    return to_farthest_corner < square(radius_ + eps_);
  }

 private:
  static constexpr int dim = Cell_box::dim;

  Point center_;
  double radius_;
  double eps_;
};

}  // namespace ZORV
