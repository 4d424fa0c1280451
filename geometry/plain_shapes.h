#pragma once

#include "geometry/kernel.h"

// The shapes of the `Simple_cartesian<double>` kernel, which serves the clipping of segments.

namespace ZORV {

using Plain_point = Point_2<Simple_cartesian<double>>;
using Plain_segment = Segment_2<Simple_cartesian<double>>;
using Plain_rectangle = Iso_rectangle_2<Simple_cartesian<double>>;

template <>
class Point_2<Simple_cartesian<double>> {
 public:
  Point_2() = default;
  Point_2(double x, double y) : x_(x), y_(y) {}

  double x() const { return x_; }
  double y() const { return y_; }

 private:
  double x_ = 0;
  double y_ = 0;
};

template <>
class Segment_2<Simple_cartesian<double>> {
 public:
  Segment_2() = default;
  Segment_2(Plain_point start, Plain_point end) : start_(start), end_(end) {}

  const Plain_point& start() const { return start_; }
  const Plain_point& end() const { return end_; }

 private:
  Plain_point start_;
  Plain_point end_;
};

template <>
class Iso_rectangle_2<Simple_cartesian<double>> {
 public:
  /// Takes the corners as they come: putting them in order is up to the caller.
  Iso_rectangle_2(Plain_point min_corner, Plain_point max_corner)
      : min_corner_(min_corner), max_corner_(max_corner) {}

  const Plain_point& min_corner() const { return min_corner_; }
  const Plain_point& max_corner() const { return max_corner_; }

 private:
  Plain_point min_corner_;
  Plain_point max_corner_;
};

}  // namespace ZORV
