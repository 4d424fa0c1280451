/*
 * Checks the shape of built trees by writing them out as text and comparing that with hand-made
 * strings or with a plain recursive build that applies the splitting rule directly. The text holds
 * leaf contents, their order, cuts and cell bounds, so a difference in one of them shows up as a
 * different string. Further tests cover huge coordinates, lazy building, shared points, sliding
 * cuts and the growth of node storage.
 */
#include "geometry/kd_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/geometry/point_sets.h"

namespace {

using namespace ZORV;
using namespace support;

// A tree as text. A leaf is the input positions of its points, "[3 1]"; an internal node is
// "(axis cell_low|cut|cell_high low_child high_child)".

std::string leaf_text(std::span<const Point_ref> refs, const Points& input) {
  std::ostringstream text;
  // Positions are pointer differences, so `input` must be the vector that the refs point into: the
  // tree's own `stored_points()` for a built tree, the caller's points for the naive one.
  for (Point_ref ref : refs) text << (ref == refs.front() ? '[' : ' ') << ref - input.data();
  text << ']';
  return text.str();
}

std::string inner_text(Cut_plane cut, double cell_low, double cell_high, const std::string& low,
                       const std::string& high) {
  std::ostringstream text;
  // Seventeen digits tell two different doubles apart, so equal text means equal cuts.
  text.precision(17);
  text << '(' << "xy"[cut.axis] << ' ' << cell_low << '|' << cut.position << '|' << cell_high << ' '
       << low << ' ' << high << ')';
  return text.str();
}

std::string text_of(const Point_kd_node* node, const Points& input) {
  if (node->kind == Point_kd_node::leaf) return leaf_text(node->points(), input);
  return inner_text(node->cut, node->cell_low, node->cell_high, text_of(node->low_child, input),
                    text_of(node->high_child, input));
}

std::string built_text(const Points& points, unsigned leaf_capacity) {
  Point_kd_tree tree = tree_of(points, leaf_capacity);
  tree.build();
  return text_of(tree.root(), tree.stored_points());
}

int depth_of(const Point_kd_node* node) {
  if (node->kind == Point_kd_node::leaf) return 0;
  return 1 + std::max(depth_of(node->low_child), depth_of(node->high_child));
}

/// The splitting rule without shortcuts: it recurses, and scans afresh at every level.
std::string naive_text(Ref_iterator first, Ref_iterator last, Cell_box cell, unsigned leaf_capacity,
                       const Points& input) {
  if (last - first <= leaf_capacity) return leaf_text({first, last}, input);
  cell.update_widest_dim();
  const int axis = cell.widest_dim;
  const Cell_box tight(first, last);
  // The midpoint comes from the cell and is then moved into the range of the points. In a cell
  // from 0 to 5 whose points all have x = 0, the midpoint 2.5 becomes 0.
  double v = std::clamp((cell.low[axis] + cell.high[axis]) / 2, tight.low[axis], tight.high[axis]);
  Ref_iterator split = partition_below(first, last, axis, v);
  // Points on the cut go to the high side, so a cut at the lowest coordinate leaves the low side
  // empty. The earliest lowest point then moves over alone, which keeps both sides filled and lets
  // the recursion end.
  if (split == first) {
    std::iter_swap(split++, first_min_along(first, last, axis));
    v = (**first)[axis];
  }
  Cell_box low = cell;
  Cell_box high = cell;
  // The children's cells meet at the cut and are not shrunk to their points, which is why a later
  // midpoint can miss the points and have to slide.
  low.high[axis] = high.low[axis] = v;
  return inner_text({axis, v}, cell.low[axis], cell.high[axis],
                    naive_text(first, split, low, leaf_capacity, input),
                    naive_text(split, last, high, leaf_capacity, input));
}

TEST(Kd_tree, has_the_shape_that_the_rule_gives) {
  const struct {
    const char* what;
    Points points;
    const char* expected;
  } cases[] = {
      {"a leaf keeps the input order", {{2, 0}, {0, 0}, {1, 0}}, "[0 1 2]"},
      {"the partition swaps from both ends",
       {{3, 0}, {1, 0}, {4, 0}, {0, 0}, {2, 0}},
       "(x 0|2|4 [3 1] [2 0 4])"},
      {"a square is cut across x", {{0, 0}, {2, 2}, {0, 2}, {2, 0}}, "(x 0|1|2 [0 2] [1 3])"},
      {"a tall cell is cut across y", {{0, 0}, {0, 4}, {1, 1}, {1, 3}}, "(y 0|2|4 [0 2] [1 3])"},
      {"the cut slides onto the earliest lowest point",
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {10, 1.5}},
       "(x 0|5|10 (x 0|0|5 [0] [1 2 3]) [4])"},
      {"identical points form a chain", Points(6, Point(1, 1)),
       "(x 1|1|1 [0] (x 1|1|1 [1] (x 1|1|1 [2] [3 4 5])))"},
  };
  // With leaves of 3, six identical points lose one to the low side at each of three cuts, until
  // three remain.
  for (const auto& [what, points, expected] : cases)
    EXPECT_EQ(built_text(points, 3), expected) << what;
}

TEST(Kd_tree, shortcuts_do_not_change_the_shape) {
  for (const auto& [what, points] : awkward_sets()) {
    if (points.empty()) continue;
    for (const unsigned leaf_capacity : {1, 3, 10}) {
      // Filled again for each capacity, because naive_text reorders the refs in place.
      std::vector<Point_ref> refs;
      for (const Point& point : points) refs.push_back(&point);
      Ref_iterator first = refs.data();
      Ref_iterator last = first + refs.size();
      EXPECT_EQ(built_text(points, leaf_capacity),
                naive_text(first, last, Cell_box(first, last), leaf_capacity, points))
          << what << ", leaves of " << leaf_capacity;
    }
  }
}

TEST(Kd_tree, is_no_deeper_where_the_sum_of_two_coordinates_overflows) {
  const Points noise = uniform_points(1000);
  const auto depth_at = [&](double scale) {
    Point_kd_tree tree = tree_of(points_from(1000, [&](int i) {
      // The factors lie between 2 and 4. At a scale of 2^1022 each coordinate is still finite, but
      // two of them add up to 2^1024 or more, which overflows.
      return Point((3 + noise[i].x()) * scale, (3 + noise[i].y()) * scale);
    }));
    tree.build();
    return depth_of(tree.root());
  };
  // Scaling by a power of two is exact, so the trees must be alike.
  EXPECT_EQ(depth_at(0x1p1022), depth_at(1));
  EXPECT_EQ(depth_at(-0x1p1022), depth_at(-1));
}

TEST(Kd_tree, is_built_by_its_first_query_and_shares_the_points) {
  const Points points = {{3, -1}, {1, 2}};
  {
    Point_kd_tree tree = tree_of(points);
    EXPECT_FALSE(tree.is_built());
    EXPECT_FALSE(tree.bounds());
    search(tree, Ball_range_query(Point(), 0, 0));
    ASSERT_TRUE(tree.is_built());
    EXPECT_EQ(tree.bounds()->low, (std::array{1.0, -1.0}));
    EXPECT_EQ(tree.bounds()->high, (std::array{3.0, 2.0}));
    // One share is held by `points` and one by the tree, which gives its own back when the block
    // ends.
    EXPECT_EQ(points[0].ref_count(), 2U);
  }
  EXPECT_EQ(points[0].ref_count(), 1U);

  Point_kd_tree empty = tree_of({});
  search(empty, Ball_range_query(Point(), 1, 0));
  EXPECT_FALSE(empty.is_built());
}

TEST(Kd_tree, refuses_leaves_that_hold_nothing) {
  EXPECT_THROW(Midpoint_slide_rule(0), std::invalid_argument);
}

TEST(Point_subset, a_cut_above_all_points_slides_onto_the_earliest_highest) {
  const Points points = {{2, 0}, {2, 1}, {0, 0}};
  Point_ref refs[] = {&points[0], &points[1], &points[2]};
  Point_subset high(std::begin(refs), std::end(refs));
  Point_subset low;
  Cut_plane cut{0, 5.0};
  // No point reaches 5, so the cut drops to 2 and the earlier of the two points there swaps with
  // the last ref. The order becomes 2 1 0, with the last alone on the high side.
  high.split_subset(low, cut);
  EXPECT_EQ(cut.position, 2);
  EXPECT_EQ(leaf_text({low.first(), low.last()}, points), "[2 1]");
  EXPECT_EQ(leaf_text({high.first(), high.last()}, points), "[0]");
}

TEST(Node_pool, grows_by_blocks_and_starts_over_when_released) {
  Node_pool pool;
  for (int round = 0; round < 2; ++round) {
    std::vector<std::pair<int, int>> blocks;  // The node that opened each, and its size.
    const Point_kd_node* previous = nullptr;
    for (int taken = 1; taken <= 100; ++taken) {
      const int size = pool.next_block_size();
      const Point_kd_node* node = pool.take_inner_slot();
      EXPECT_EQ(node->low_child, nullptr);
      // The size moves on when a slot has to open a new block. Blocks of 14, 30 and 46 nodes open
      // at nodes 1, 15 and 45, so the fourth opens at 91.
      if (pool.next_block_size() != size) {
        blocks.emplace_back(taken, size);
      } else {
        EXPECT_EQ(node, previous + 1);
      }
      previous = node;
    }
    EXPECT_EQ(blocks, (decltype(blocks){{1, 14}, {15, 30}, {45, 46}, {91, 62}}));
    pool.release_all();
  }
}

}  // namespace
