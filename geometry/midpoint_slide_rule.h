#pragma once

#include <cstdint>

#include "geometry/point_subset.h"

namespace ZORV {

/// How a kd-tree splits its cells: across the widest side, at the midpoint, moved into the
/// points' bounding box, and slid onto a point if one side would still be empty.
class Midpoint_slide_rule {
 public:
  /// Throws `std::invalid_argument` for 0, which would split a single point for ever.
  explicit Midpoint_slide_rule(std::uint32_t leaf_capacity);

  /// A cell with more points than this is split.
  std::uint32_t leaf_capacity() const { return leaf_capacity_; }

  /// Chooses `cut` for `c` and splits `c` there: `c_low` gets the low part, `c` keeps the high.
  static void choose_cut(Cut_plane& cut, Point_subset& c, Point_subset& c_low);

 private:
  std::uint32_t leaf_capacity_;
};

}  // namespace ZORV
