#pragma once

#include "geometry/object.h"
#include "geometry/plain_shapes.h"

namespace ZORV {

/// Cuts the segment start + t * direction, 0 <= t <= 1, down to what lies in a box.
///
/// The box includes its edges, and its corners must be in order. The differences between the
/// coordinates, the segment's and the box's, must be finite. Results are computed from t, so even
/// an end that was not cut off may come back rounded.
class Segment_box_clipper {
 public:
  enum Kind : int { nothing = 0, point = 1, segment = 2 };

  Segment_box_clipper(const Plain_segment& whole, const Plain_rectangle& box);

  /// What is left of the segment; worked out at the first call. A segment of no length is a point.
  Kind clip_kind();

  /// Each sets `out` if what is left is of its kind; otherwise it returns false and leaves `out`.
  bool clipped_point(Plain_point& out);
  bool clipped_segment(Plain_segment& out);

 private:
  /// Narrows [t_min, t_max] to where from + t * step lies in [low, high]; false if it nowhere does.
  bool narrow_to_slab(double from, double step, double low, double high);
  Plain_point point_at(double t) const;

  bool kind_known = false;
  Kind kind = nothing;
  Plain_point start;
  Plain_point direction;
  Plain_point box_min;
  Plain_point box_max;
  double t_min = 0;
  double t_max;
};

/// Holds a `Plain_point`, a `Plain_segment` that runs the way `segment` does, or nothing.
Object clip_segment_to_box(const Plain_segment& segment, const Plain_rectangle& box);

inline Object clip_segment_to_box(const Plain_rectangle& box, const Plain_segment& segment) {
  return clip_segment_to_box(segment, box);
}

}  // namespace ZORV
