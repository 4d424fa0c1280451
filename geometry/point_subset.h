#pragma once

#include <cstdint>

#include "geometry/cell_box.h"
#include "geometry/kd_node.h"

namespace ZORV {

/// The points that one node is built from, with the region of the plane that they stand for.
class Point_subset {
 public:
  /// No points, until another subset's `split_subset` gives it some.
  Point_subset() = default;

  /// The points of a run that is not empty; the cell is their bounding box.
  Point_subset(Ref_iterator first, Ref_iterator last)
      : first_(first), last_(last), cell_(first, last), tight_(cell_) {}

  /// Gives `c_low` the points below `cut` and that side of the cell, and keeps the rest. If one
  /// side would get no point, `cut` slides onto the nearest, which then forms that side alone.
  ///
  /// It needs two points or more. A subset that is split again and again must get its cuts by one
  /// rule, from `cell` and from `tight` along the cell's widest side.
  void split_subset(Point_subset& c_low, Cut_plane& cut);

  Ref_iterator first() const { return first_; }
  Ref_iterator last() const { return last_; }
  std::uint32_t size() const { return static_cast<std::uint32_t>(last_ - first_); }

  /// Bounded by cuts alone, so it may be much larger than the points need.
  const Cell_box& cell() const { return cell_; }

  /// The points' bounding box. It is exact along the cell's widest side, and may lag behind on the
  /// other while points are being peeled off one by one.
  const Cell_box& tight() const { return tight_; }

 private:
  /// Each moves `cut` onto the outermost point of its side and returns where the high side begins.
  Ref_iterator slide_onto_lowest(Cut_plane& cut);
  Ref_iterator slide_onto_highest(Cut_plane& cut);

  Ref_iterator first_ = nullptr;
  Ref_iterator last_ = nullptr;
  Cell_box cell_;
  Cell_box tight_;
  Ref_iterator next_to_peel = nullptr;  ///< Set if the next cut is known to slide onto this point.
};

}  // namespace ZORV
