#pragma once

#include <cstdint>

#include "geometry/handle.h"
#include "geometry/kernel.h"

// The shapes of the `Cartesian<double>` kernel. Each is a `Handle`, so copies share their
// coordinates, and a shape made of points keeps those points alive. A default-constructed shape
// lies at the origin.

namespace ZORV {

using Point = Point_2<Cartesian<double>>;
using Segment = Segment_2<Cartesian<double>>;
using Iso_rectangle = Iso_rectangle_2<Cartesian<double>>;
using Circle = Circle_2<Cartesian<double>>;
using Offset = Offset_2<Cartesian<double>>;

struct Point_rep {
  double x;
  double y;
  std::uint32_t ref_count = 1;
};

template <>
class Point_2<Cartesian<double>> : public Handle<Point_rep> {
 public:
  Point_2() : Point_2(0, 0) {}
  Point_2(double x, double y) : Handle(new Point_rep{x, y}) {}

  double x() const { return rep->x; }
  double y() const { return rep->y; }

  /// Axis 0 is x, axis 1 is y.
  double operator[](int axis) const { return axis == 0 ? rep->x : rep->y; }
};

struct Segment_rep {
  Point start;
  Point end;
  std::uint32_t ref_count = 1;
};

template <>
class Segment_2<Cartesian<double>> : public Handle<Segment_rep> {
 public:
  Segment_2(const Point& start, const Point& end) : Handle(new Segment_rep{start, end}) {}

  const Point& start() const { return rep->start; }
  const Point& end() const { return rep->end; }
};

struct Iso_rectangle_rep {
  Point min_corner;
  Point max_corner;
  std::uint32_t ref_count = 1;
};

/// A rectangle whose sides are parallel to the axes.
template <>
class Iso_rectangle_2<Cartesian<double>> : public Handle<Iso_rectangle_rep> {
 public:
  Iso_rectangle_2() : Iso_rectangle_2(0, 0, 0, 0) {}

  /// From two opposite corners, in any order. The rectangle's own corners are new points.
  Iso_rectangle_2(const Point& p, const Point& q)
      : Iso_rectangle_2(q.x() > p.x() ? p.x() : q.x(), q.y() > p.y() ? p.y() : q.y(),
                        q.x() > p.x() ? q.x() : p.x(), q.y() > p.y() ? q.y() : p.y()) {}

  const Point& min_corner() const { return rep->min_corner; }
  const Point& max_corner() const { return rep->max_corner; }

 private:
  friend Iso_rectangle build_iso_rectangle(double, double, double, double);

  Iso_rectangle_2(double min_x, double min_y, double max_x, double max_y)
      : Handle(new Iso_rectangle_rep{Point(min_x, min_y), Point(max_x, max_y)}) {}
};

/// Takes the coordinates as they come: putting them in order is up to the caller.
inline Iso_rectangle build_iso_rectangle(double min_x, double min_y, double max_x, double max_y) {
  return {min_x, min_y, max_x, max_y};
}

struct Circle_rep {
  Point center;
  double squared_radius;
  std::uint32_t ref_count = 1;
};

template <>
class Circle_2<Cartesian<double>> : public Handle<Circle_rep> {
 public:
  Circle_2() : Circle_2(Point(), 0) {}

  const Point& center() const { return rep->center; }
  double squared_radius() const { return rep->squared_radius; }

  /// Changes this handle's circle alone: handles that shared it keep the old one.
  void assign(const Point& center, double squared_radius) {
    if (ref_count() > 1) {
      *this = Circle_2(center, squared_radius);
    } else {
      rep->center = center;
      rep->squared_radius = squared_radius;
    }
  }

 private:
  Circle_2(const Point& center, double squared_radius)
      : Handle(new Circle_rep{center, squared_radius}) {}
};

inline Circle build_circle(const Point& center, double squared_radius) {
  Circle circle;
  circle.assign(center, squared_radius);
  return circle;
}

struct Offset_rep {
  double dx;
  double dy;
  std::uint32_t ref_count = 1;
};

/// The way from one point to another.
template <>
class Offset_2<Cartesian<double>> : public Handle<Offset_rep> {
 public:
  Offset_2(double dx, double dy) : Handle(new Offset_rep{dx, dy}) {}

  double dx() const { return rep->dx; }
  double dy() const { return rep->dy; }
};

/// The offset from `a` to `b`.
inline Offset point_difference(const Point& a, const Point& b) {
  return {b.x() - a.x(), b.y() - a.y()};
}

constexpr double square(double value) { return value * value; }

/// The squared length of `point_difference(p, q)`, without allocating it.
inline double sq_distance(const Point& p, const Point& q) {
  return square(p.x() - q.x()) + square(p.y() - q.y());
}

}  // namespace ZORV
