/*
 * Clips a segment to a box by treating the box as the overlap of an x slab and a y slab, each of
 * which narrows one shared range of t. The narrowing runs once, on the first question asked, and
 * the limits it leaves are then turned into coordinates.
 */
#include "geometry/segment_clipping.h"

#include <algorithm>
#include <utility>

namespace ZORV {

// A segment of no length gets the range [0, 0], so a hit comes out as a point. `direction` reads
// `start`, which must stay declared before it.
Segment_box_clipper::Segment_box_clipper(const Plain_segment& whole, const Plain_rectangle& box)
    : start(whole.start()),
      direction(whole.end().x() - start.x(), whole.end().y() - start.y()),
      box_min(box.min_corner()),
      box_max(box.max_corner()),
      t_max(direction.x() == 0 && direction.y() == 0 ? 0 : 1) {}

Segment_box_clipper::Kind Segment_box_clipper::clip_kind() {
  if (kind_known) return kind;
  kind_known = true;
  if (narrow_to_slab(start.x(), direction.x(), box_min.x(), box_max.x()) &&
      narrow_to_slab(start.y(), direction.y(), box_min.y(), box_max.y())) {
    kind = t_min == t_max ? point : segment;
  }
  return kind;
}

bool Segment_box_clipper::clipped_point(Plain_point& out) {
  if (clip_kind() != point) return false;
  out = point_at(t_min);
  return true;
}

bool Segment_box_clipper::clipped_segment(Plain_segment& out) {
  if (clip_kind() != segment) return false;
  out = {point_at(t_min), point_at(t_max)};
  return true;
}

bool Segment_box_clipper::narrow_to_slab(double from, double step, double low, double high) {
  if (step == 0) return low <= from && from <= high;
  double enter = (low - from) / step;
  double leave = (high - from) / step;
  // From 4 with step -8, the slab [0, 2] gives 0.5 and 0.25; swapped, t enters at 0.25 and leaves
  // at 0.5.
  if (step < 0) std::swap(enter, leave);
  t_min = std::max(t_min, enter);
  t_max = std::min(t_max, leave);
  return t_min <= t_max;
}

Plain_point Segment_box_clipper::point_at(double t) const {
  return {start.x() + t * direction.x(), start.y() + t * direction.y()};
}

Object clip_segment_to_box(const Plain_segment& segment, const Plain_rectangle& box) {
  Segment_box_clipper clipper(segment, box);
  if (Plain_point touch; clipper.clipped_point(touch)) return wrap_object(touch);
  if (Plain_segment part; clipper.clipped_segment(part)) return wrap_object(part);
  return {};
}

}  // namespace ZORV
