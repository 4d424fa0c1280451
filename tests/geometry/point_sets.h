/*
 * Supplies the point sets that the tree and search tests loop over, each with a label for failure
 * messages, and two non-finite constants. The sets come from fixed seeds or formulas, so repeated
 * calls give the same points.
 */
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/points.h"

namespace support {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

struct Point_set {
  const char* what;
  Points points;
};

/// Sets on which kd-trees go wrong: ties, empty sides, flat cells and chains.
inline std::vector<Point_set> awkward_sets() {
  using ZORV::Point;
  // The gap between doubles just above 1. Adding 1 + ulp and 1 + 2 * ulp gives 2 + 3 * ulp, a tie
  // that rounds to 2 + 4 * ulp, and half of that is the second value.
  constexpr double ulp = std::numeric_limits<double>::epsilon();
  // Must cover the largest index used below, 299 in the clusters.
  const Points noise = uniform_points(300, 7);
  return {
      {"empty", {}},
      {"one point", {{0.5, 0.5}}},
      {"one more than a leaf holds", uniform_points(4)},
      {"uniform", uniform_points(500)},
      {"a grid with duplicates", points_from(300, [](int i) { return Point(i * 5 % 7, i % 11); })},
      {"clusters", points_from(300,
                               [&](int i) {
                                 return Point(i % 3 + noise[i].x() * 1e-6,
                                              i % 2 + noise[i].y() * 1e-3);
                               })},
      {"a level line", points_from(200, [&](int i) { return Point(noise[i].x(), 1); })},
      {"a diagonal", points_from(200, [](int i) { return Point(i * 37 % 50, i * 37 % 50); })},
      {"identical", identical_points(100)},
      {"a line with an outlier", line_with_outlier(100)},
      {"two columns with no double between them",
       points_from(100,
                   [&](int i) {
                     // The y values span about 2e-20, far less than the 2.2e-16 between the
                     // columns, so x is the wider side.
                     return Point(noise[i].x() < 0 ? 1 : std::nextafter(1.0, 2.0),
                                  noise[i].y() * 1e-20);
                   })},
      {"two pairs whose midpoint rounds up onto the second",
       {{1 + ulp, 0}, {1 + ulp, 0}, {1 + 2 * ulp, 0}, {1 + 2 * ulp, 0}}},
      {"some at infinity", points_from(200,
                                       [&](int i) {
                                         // x is infinite where i is a multiple of 5, y where it is
                                         // a multiple of 7, and both at 0, 35, 70 and so on.
                                         const double far = i % 2 ? infinity : -infinity;
                                         return Point(i % 5 ? noise[i].x() : far,
                                                      i % 7 ? noise[i].y() : far);
                                       })},
  };
}

}  // namespace support
