#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "geometry/kd_tree.h"

// Point sets for tests and benchmarks, and the means to compare them.

namespace support {

using Points = std::vector<ZORV::Point>;

/// A point as a value that can be compared and printed.
using Xy = std::pair<double, double>;
using Xys = std::vector<Xy>;

Xy xy(const auto& point) { return {point.x(), point.y()}; }

inline Xys xys(const Points& points) {
  Xys result;
  for (const ZORV::Point& point : points) result.push_back(xy(point));
  return result;
}

/// The points `make(0)` to `make(count - 1)`.
Points points_from(int count, auto make) {
  Points points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points.push_back(make(i));
  return points;
}

/// Uniform in the square from -1 to 1.
inline Points uniform_points(int count, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::uniform_real_distribution coordinate(-1.0, 1.0);
  return points_from(count, [&](int) {
    return ZORV::Point{coordinate(random), coordinate(random)};
  });
}

inline Points identical_points(int count) {
  return points_from(count, [](int) { return ZORV::Point(0.25, 0.5); });
}

/// One point at (10, 0.5), then the others up the y axis from 0 to 1. The outlier keeps their cell
/// wide, so the tree peels them off one by one.
inline Points line_with_outlier(int count) {
  return points_from(count, [&](int i) {
    return i == 0 ? ZORV::Point(10, 0.5) : ZORV::Point(0, (i - 1.0) / (count - 1));
  });
}

inline ZORV::Point_kd_tree tree_of(const Points& points, unsigned leaf_capacity = 3) {
  return {points.begin(), points.end(), ZORV::Midpoint_slide_rule(leaf_capacity)};
}

Points search(ZORV::Point_kd_tree& tree, const ZORV::Range_query auto& query) {
  Points inside;
  tree.range_search(std::back_inserter(inside), query);
  return inside;
}

/// What `search` must find, by testing every point.
Points scan(const Points& points, const ZORV::Range_query auto& query) {
  Points inside;
  for (const ZORV::Point& point : points) {
    if (query.point_inside(point)) inside.push_back(point);
  }
  return inside;
}

}  // namespace support
