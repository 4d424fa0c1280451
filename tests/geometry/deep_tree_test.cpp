/*
 * Builds, searches and destroys trees of a million points on a thread with a 256 KiB stack, where
 * code that recursed once per level of a long chain would crash. Each test makes one point set and
 * hands it to the thread, which compares the tree's answers with plain scans.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>

#include "geometry/nearest_neighbour_search.h"
#include "tests/geometry/point_sets.h"

// A million levels deep, recursion would overflow the stack, and a scan for each level would not
// end in anyone's patience.

namespace {

using namespace ZORV;
using namespace support;

constexpr int count = 1'000'000;

void* build_search_and_destroy(void* input) {
  const Points& points = *static_cast<const Points*>(input);
  // The first search builds the tree and leaving the function destroys it, so both happen on the
  // small stack.
  Point_kd_tree tree = tree_of(points);

  const Box_range_query box({0, 0.25}, {1, 0.75}, 0);
  const Ball_range_query disc({0, 0.5}, 0.3, 0);
  EXPECT_EQ(search(tree, box).size(), scan(points, box).size());
  EXPECT_EQ(search(tree, disc).size(), scan(points, disc).size());

  const Point query(0.5, 0.3);
  double least = infinity;
  // std::min keeps its first argument when the second is NaN, so such points leave `least` alone.
  for (const Point& point : points) least = std::min(least, sq_distance(query, point));
  EXPECT_EQ(Nearest_neighbour_search(tree, query, 1, 0).found().front().second, least);
  return nullptr;
}

void check_on_a_small_stack(Points points) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, std::size_t{256} * 1024), 0);
  pthread_t thread{};
  ASSERT_EQ(pthread_create(&thread, &attributes, build_search_and_destroy, &points), 0);
  // `points` belongs to this frame, so the thread must end before the frame does.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(Deep_tree, identical_points) { check_on_a_small_stack(identical_points(count)); }

TEST(Deep_tree, a_line_with_an_outlier) { check_on_a_small_stack(line_with_outlier(count)); }

TEST(Deep_tree, coordinates_that_are_not_finite) {
  const double xs[] = {not_a_number, -infinity, 0.25, infinity};
  check_on_a_small_stack(points_from(count, [&](int i) { return Point(xs[i % 4], 0.5); }));
}

}  // namespace
