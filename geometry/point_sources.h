#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

#include "geometry/random_source.h"
#include "geometry/shapes.h"

namespace ZORV {

/// An endless sequence of random points, read like an iterator. It shows its first point as soon
/// as it is made. `Region::place` turns two draws from [0, 1) into a point.
template <class Region>
class Point_source {
 public:
  /// `random` must outlive this source and its copies.
  Point_source(double region_size, const Random_source* random)
      : size(region_size), source(random) {
    draw_next();
  }

  const Point& operator*() const { return current; }

  Point_source operator++(int) {
    Point_source before = *this;
    draw_next();
    return before;
  }

  /// Shows a new point. Copies made earlier keep theirs.
  void draw_next() {
    const double u1 = source->uniform(0.0, 1.0);
    const double u2 = source->uniform(0.0, 1.0);
    current = Region::place(size, u1, u2);
  }

 private:
  Point current;
  double size;
  const Random_source* source;
};

struct Disc_region {
  static Point place(double radius, double u1, double u2) {
    const double angle = 2 * std::numbers::pi * u1;
    const double r = radius * std::sqrt(u2);  // The root spreads the points evenly over the area.
    return {r * std::cos(angle), r * std::sin(angle)};
  }
};

struct Square_region {
  static Point place(double half_side, double u1, double u2) {
    return {(2 * u2 - 1) * half_side, (2 * u1 - 1) * half_side};
  }
};

/// Uniform in a disc about the origin, its rim left out. The size is the radius.
using Disc_point_source = Point_source<Disc_region>;

/// Uniform in [-size, size) on both axes.
using Square_point_source = Point_source<Square_region>;

/// Writes `n` points, the first being the one that `source` shows now, and returns the end of the
/// output. The caller's source goes on showing that first point.
template <class Region, class Output_iterator>
Output_iterator take_n(Point_source<Region> source, std::size_t n, Output_iterator out) {
  for (; n > 0; --n) *out++ = *source++;
  return out;
}

}  // namespace ZORV
