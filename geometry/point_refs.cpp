/*
 * Partitions a run of references by one coordinate, and finds the extremes that sliding cuts need.
 */
#include "geometry/point_refs.h"

#include <algorithm>

namespace ZORV {
namespace {

auto coordinate_along(int axis) {
  return [axis](Point_ref point) { return (*point)[axis]; };
}

}  // namespace

Ref_iterator partition_below(Ref_iterator first, Ref_iterator last, int axis, double v) {
  const auto below = [axis, v](Point_ref point) { return (*point)[axis] < v; };
  for (;; ++first) {
    while (first != last && below(*first)) ++first;
    if (first == last) return first;
    do {
      // `first` is already known not to be below `v`, so the rest begins there.
      if (--last == first) return first;
    } while (!below(*last));
    // With `v` = 3, the run 5 1 7 2 becomes 2 1 7 5 here.
    std::iter_swap(first, last);
  }
}

Ref_iterator first_min_along(Ref_iterator first, Ref_iterator last, int axis) {
  return std::ranges::min_element(first, last, {}, coordinate_along(axis));
}

Ref_iterator first_max_along(Ref_iterator first, Ref_iterator last, int axis) {
  return std::ranges::max_element(first, last, {}, coordinate_along(axis));
}

}  // namespace ZORV
