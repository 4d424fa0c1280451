#pragma once

#include <array>

#include "geometry/point_refs.h"

namespace ZORV {

/// An axis-parallel box that includes its edges. By default it is just the origin.
struct Cell_box {
  static constexpr int dim = 2;

  Cell_box() = default;

  /// The bounding box of a run of points.
  Cell_box(Ref_iterator first, Ref_iterator last) { fit(first, last); }

  /// Becomes the bounding box of a run; for an empty run, the inverted box from 1 to -1.
  void fit(Ref_iterator first, Ref_iterator last);

  /// Grows to hold `p`, leaving `widest_dim` as it was.
  void extend(const Point& p);

  void update_widest_dim();

  std::array<double, dim> low{};
  std::array<double, dim> high{};
  int widest_dim = 0;  ///< The axis of the longer side, x for a square, as last updated.
};

/// The squared distance from `q` to the nearest point of `box`: 0 inside it and on its edge.
inline double min_sq_distance(const Point& q, const Cell_box& box) {
  double sum = 0;
  for (int axis = 0; axis < Cell_box::dim; ++axis) {
    if (q[axis] < box.low[axis]) {
      sum += square(box.low[axis] - q[axis]);
    } else if (q[axis] > box.high[axis]) {
      sum += square(q[axis] - box.high[axis]);
    }
  }
  return sum;
}

}  // namespace ZORV
