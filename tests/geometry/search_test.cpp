/*
 * Compares range and nearest-neighbour searches with plain scans over the awkward point sets, then
 * fixes the finer rules with small hand-made cases. Those cover which edges count as inside, the
 * order of results, ties, tolerance and coordinates that are not numbers. Many expected lists are
 * in tree order, that is, leaf by leaf as the build left the points, so they depend on the
 * splitting rule as well as on the search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "geometry/nearest_neighbour_search.h"
#include "tests/geometry/point_sets.h"

namespace {

using namespace ZORV;
using namespace support;

const Points shuffled_row = {{3, 0}, {1, 0}, {4, 0}, {0, 0}, {2, 0}};

/// Finite places to aim queries at: stored points, so that edges pass through them, and others.
Points probes_for(const Points& points) {
  Points probes = uniform_points(6, 3);
  probes.emplace_back(-50, 70);
  // The step keeps this to about 20 stored points: 500 points give a step of 26 and 20 probes.
  for (std::size_t i = 0; i < points.size(); i += 1 + points.size() / 20) {
    // The sum is finite only if both coordinates are, since infinities of opposite sign add up to
    // NaN.
    if (std::isfinite(points[i].x() + points[i].y())) probes.push_back(points[i]);
  }
  return probes;
}

Points in_tree_order(Point_kd_tree& tree) {
  // The build rearranges the refs, so they are read after it.
  tree.build();
  Points points;
  for (Point_ref point : tree.point_refs()) points.push_back(*point);
  return points;
}

Xys nearest(Point_kd_tree& tree, const Point& query, int k, double eps = 0) {
  const Nearest_neighbour_search search(tree, query, k, eps);
  Xys result;
  for (const auto& [point, squared_distance] : search.found()) result.push_back(xy(point));
  return result;
}

TEST(Range_search, finds_what_a_scan_finds_in_tree_order) {
  for (const auto& [what, points] : awkward_sets()) {
    SCOPED_TRACE(what);
    Point_kd_tree tree = tree_of(points);
    const Points ordered = in_tree_order(tree);
    // Shows that the build lost and doubled nothing. It relies on sets without NaN, which would
    // not equal itself.
    ASSERT_TRUE(std::ranges::is_permutation(xys(ordered), xys(points)));
    const Points probes = probes_for(points);
    for (const Point& p : probes) {
      for (const Point& q : probes) {
        const Box_range_query box(p, q, 0);
        // The radius puts q on the rim or within rounding of it. Search and scan must still agree,
        // because both have to follow the query's own test for a point.
        const Ball_range_query disc(p, std::sqrt(sq_distance(p, q)), 0);
        ASSERT_EQ(xys(search(tree, box)), xys(scan(ordered, box)));
        ASSERT_EQ(xys(search(tree, disc)), xys(scan(ordered, disc)));
      }
    }
  }
}

// In the slid case the point (0, 0) sits alone on the low side of a cut at x = 0. A search that
// dropped the low side because the box starts at 0 would lose it.
TEST(Range_search, a_box_holds_its_min_sides_but_not_its_max_sides) {
  const Points row = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0.5}};
  const Points column = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {10, 1.5}};
  const struct {
    const char* what;
    Points points;
    Point p, q;
    Xys expected;
  } cases[] = {
      {"a cell ends on the min side", row, {4, 0}, {5, 1}, {{4, 0.5}}},
      {"a slid point is on the min side",
       column,
       {0, -1},
       {1, 4},
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"a cell ends on the max side", row, {-1, -1}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"corners in any order",
       shuffled_row,
       {5, -1},
       {-1, 1},
       {{0, 0}, {1, 0}, {4, 0}, {3, 0}, {2, 0}}},
      {"no width", row, {1, -1}, {1, 1}, {}},
  };
  for (const auto& [what, points, p, q, expected] : cases) {
    Point_kd_tree tree = tree_of(points);
    EXPECT_EQ(xys(search(tree, Box_range_query(p, q, 0))), expected) << what;
  }
}

// With a tolerance the result can differ from the exact one both ways. Radius 1.5 strictly holds x
// = 1, 2 and 3, yet all five points are expected; radius 0.5 holds (2, 0), yet nothing is.
TEST(Range_search, a_disc_leaves_out_its_rim) {
  const Xys all = {{0, 0}, {1, 0}, {4, 0}, {3, 0}, {2, 0}};
  const struct {
    double radius, eps;
    Xys expected;
  } cases[] = {
      {2, 0, {{1, 0}, {3, 0}, {2, 0}}},
      {2.0001, 0, all},
      {0, 0, {}},
      {1.5, 5, all},  // eps counts as 1.5, which covers both leaves,
      {0.5, 5, {}},   // and here as 0.5, which covers neither.
  };
  Point_kd_tree tree = tree_of(shuffled_row);
  for (const auto& [radius, eps, expected] : cases) {
    EXPECT_EQ(xys(search(tree, Ball_range_query({2, 0}, radius, eps))), expected) << radius;
  }
}

TEST(Range_search, tolerance_blurs_only_the_edge_of_a_box) {
  const Points points = uniform_points(5000);
  Point_kd_tree tree = tree_of(points);
  const auto square_of = [&](double half, double eps) {
    const Xys found = xys(search(tree, Box_range_query({-half, -half}, {half, half}, eps)));
    return std::set(found.begin(), found.end());
  };
  const auto blurred = square_of(0.5, 0.125);
  // Without a visible effect of the tolerance, the two checks below would prove nothing.
  EXPECT_NE(blurred, square_of(0.5, 0));
  // Differences may lie only within 0.125 of the edge: everything inside 0.375 must be found and
  // nothing outside 0.625.
  EXPECT_TRUE(std::ranges::includes(blurred, square_of(0.375, 0)));
  EXPECT_TRUE(std::ranges::includes(square_of(0.625, 0), blurred));
}

TEST(Range_search, returns_the_end_of_its_output) {
  Point_kd_tree tree = tree_of(shuffled_row);
  Points out(5);
  EXPECT_EQ(tree.range_search(out.begin(), Box_range_query({-1, -1}, {3.5, 1}, 0)),
            out.begin() + 4);
}

TEST(Neighbour_search, finds_the_distances_that_a_scan_finds) {
  for (const auto& [what, points] : awkward_sets()) {
    SCOPED_TRACE(what);
    Point_kd_tree tree = tree_of(points);
    for (const Point& query : probes_for(points)) {
      std::vector<double> scanned;
      for (const Point& point : points) scanned.push_back(sq_distance(query, point));
      std::ranges::sort(scanned);

      // Goes from large to small because `scanned` is cut down in place. A k above the number of
      // points must give them all.
      for (const int k : {1000, 7, 1}) {
        scanned.resize(std::min<std::size_t>(scanned.size(), k));
        const Nearest_neighbour_search search(tree, query, k, 0);
        std::vector<double> distances;
        for (const auto& [point, squared_distance] : search.found()) {
          ASSERT_EQ(squared_distance, sq_distance(query, point));
          distances.push_back(squared_distance);
        }
        // Compares distances and not points, because among equally distant points the search may
        // pick others than the scan.
        ASSERT_EQ(distances, scanned);
      }
    }
  }
}

TEST(Neighbour_search, ties_go_to_the_point_met_first) {
  Point_kd_tree tree = tree_of(shuffled_row);  // Cut at x = 2 into [0 1] and [4 3 2].
  // Both neighbours are 0.5 away. The query lies below the cut, so the low leaf is visited first
  // and its point stays.
  EXPECT_EQ(nearest(tree, {1.5, 0}, 1), (Xys{{1, 0}}));
  // Here the high leaf comes first, and in it 3 stands before 2.
  EXPECT_EQ(nearest(tree, {2.5, 0}, 1), (Xys{{3, 0}}));
  EXPECT_EQ(nearest(tree, {2, 0}, 2), (Xys{{2, 0}, {3, 0}}));
  EXPECT_EQ(nearest(tree, {2, 0}, 9), (Xys{{2, 0}, {3, 0}, {1, 0}, {4, 0}, {0, 0}}));
}

TEST(Neighbour_search, tolerance_skips_a_cell_that_is_not_much_nearer) {
  Point_kd_tree tree = tree_of(shuffled_row);
  // The point at 1 is 0.75 away and the other cell starts 0.25 away. With 1.9, 2.9 * 0.25 = 0.725
  // is still below 0.75, so that cell is searched and 2 is found.
  EXPECT_EQ(nearest(tree, {1.75, 0}, 1, 1.9), (Xys{{2, 0}}));
  EXPECT_EQ(nearest(tree, {1.75, 0}, 1, 2.0), (Xys{{1, 0}}));  // 3 * 0.25 reaches 0.75.
}

TEST(Neighbour_search, refuses_to_look_for_no_neighbour) {
  Point_kd_tree tree = tree_of({});
  EXPECT_THROW(nearest(tree, Point(), 0), std::invalid_argument);
  EXPECT_THROW(nearest(tree, Point(), -1), std::invalid_argument);
}

TEST(Searches, never_find_a_point_that_is_not_a_number) {
  Points points = shuffled_row;
  // Placed in front so that the first point the tree is given is already not a number.
  points.insert(points.begin(), Point(not_a_number, 0));
  points.emplace_back(1, not_a_number);
  Point_kd_tree tree = tree_of(points);
  EXPECT_EQ(search(tree, Box_range_query({-9, -9}, {9, 9}, 0)).size(), 5U);
  EXPECT_EQ(nearest(tree, {4, 0}, 9), (Xys{{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));

  const Point nowhere(not_a_number, not_a_number);
  EXPECT_TRUE(search(tree, Box_range_query(nowhere, {9, 9}, 0)).empty());
  EXPECT_TRUE(search(tree, Ball_range_query(nowhere, 9, 0)).empty());
  // Distances to such a query are NaN and have no order, so just the number of results is checked.
  EXPECT_EQ(nearest(tree, nowhere, 2).size(), 2U);

  Point_kd_tree of_nothing = tree_of(Points(9, nowhere));
  EXPECT_TRUE(nearest(of_nothing, Point(), 1).empty());
}

}  // namespace
