#pragma once

#include "geometry/shapes.h"

// A kd-tree never moves its points; it reorders references to them. The functions here work on a
// run [first, last) of such references.

namespace ZORV {

using Point_ref = const Point*;
using Ref_iterator = Point_ref*;

/// Moves the points whose coordinate is below `v` to the front and returns where the rest begins.
/// The order it leaves is the order of every search's answer, so unlike `std::partition`'s it is
/// the same with every compiler.
Ref_iterator partition_below(Ref_iterator first, Ref_iterator last, int axis, double v);

/// The earliest of the points with the smallest coordinate.
Ref_iterator first_min_along(Ref_iterator first, Ref_iterator last, int axis);

/// The earliest of the points with the largest coordinate.
Ref_iterator first_max_along(Ref_iterator first, Ref_iterator last, int axis);

}  // namespace ZORV
