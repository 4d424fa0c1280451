/*
 * Checks the value types: how handles share and release a common representation, how shapes store
 * what they are given, and how an Object returns its content. Reference counts serve as the
 * evidence, so each extra handle in a test changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <optional>

#include "geometry/object.h"
#include "geometry/plain_shapes.h"
#include "geometry/shapes.h"
#include "tests/support/points.h"

namespace {

using namespace ZORV;
using namespace support;

TEST(Handles, count_their_shares) {
  const Point p(1, 2);
  Point q(3, 4);
  const Point old_q = q;
  // q gives up its share of (3, 4), which leaves old_q as the sole holder, and joins p.
  q = p;
  EXPECT_TRUE(q.shares_representation_with(p));
  EXPECT_EQ(p.ref_count(), 2U);
  EXPECT_EQ(old_q.ref_count(), 1U);

  Point alone(5, 6);
  const Point& itself = alone;
  // The sole share is assigned to itself; releasing it before taking the new one would destroy the
  // point.
  alone = itself;
  EXPECT_EQ(alone.ref_count(), 1U);
  EXPECT_EQ(xy(alone), Xy(5, 6));

  // The optional lets the segment end at a chosen moment. Its share of p comes on top of those of
  // p and q, hence 3.
  std::optional<Segment> segment(std::in_place, p, old_q);
  EXPECT_EQ(p.ref_count(), 3U);
  EXPECT_EQ(xy(segment->end()), Xy(3, 4));
  segment.reset();
  EXPECT_EQ(p.ref_count(), 2U);
  EXPECT_EQ(old_q.ref_count(), 1U);
}

TEST(Shapes, a_rectangle_orders_corners_but_not_coordinates) {
  const Point p(1, 5);
  const Iso_rectangle from_corners(p, Point(3, 2));
  EXPECT_EQ(xy(from_corners.min_corner()), Xy(1, 2));
  EXPECT_EQ(xy(from_corners.max_corner()), Xy(3, 5));
  // Even with equal corners the rectangle makes new points instead of sharing p.
  EXPECT_FALSE(Iso_rectangle(p, p).min_corner().shares_representation_with(p));

  // Coordinates are kept as given, so the min corner may lie to the right of the max corner.
  const Iso_rectangle from_coordinates = build_iso_rectangle(3, 2, 1, 5);
  EXPECT_EQ(xy(from_coordinates.min_corner()), Xy(3, 2));
  EXPECT_EQ(xy(from_coordinates.max_corner()), Xy(1, 5));
}

TEST(Shapes, assigning_to_a_shared_circle_leaves_the_other_handle) {
  const Point center(1, 1);
  Circle circle = build_circle(center, 4);
  const Circle other = circle;
  // Both handles share one circle here, so the change must go to a fresh one and leave `other`
  // with its centre and 4.
  circle.assign(Point(2, 3), 9);
  EXPECT_EQ(xy(circle.center()), Xy(2, 3));
  EXPECT_EQ(circle.squared_radius(), 9);
  EXPECT_TRUE(other.center().shares_representation_with(center));
  EXPECT_EQ(other.squared_radius(), 4);
}

TEST(Shapes, difference_and_distance) {
  // Runs from the first point to the second: (4 - 1, 5 - 1) = (3, 4), with squared length 9 + 16 =
  // 25.
  const Offset offset = point_difference({1, 1}, {4, 5});
  EXPECT_EQ(Xy(offset.dx(), offset.dy()), Xy(3, 4));
  EXPECT_EQ(sq_distance({1, 1}, {4, 5}), 25);
}

TEST(Object, gives_its_value_back_only_as_its_own_type) {
  const Point p(1, 2);
  const Object object = wrap_object(p);
  EXPECT_EQ(object.target().held_type(), typeid(Point));

  Circle circle = build_circle(p, 7);
  Plain_point plain;
  Point out(8, 9);
  // A failed conversion must leave its target as it was, which the checks on `circle` and `out`
  // confirm.
  EXPECT_FALSE(object_to(circle, object));
  EXPECT_FALSE(object_to(plain, object));
  EXPECT_FALSE(object_to(out, Object()));
  EXPECT_EQ(circle.squared_radius(), 7);
  EXPECT_EQ(xy(out), Xy(8, 9));

  EXPECT_TRUE(object_to(out, object));
  EXPECT_TRUE(out.shares_representation_with(p));
}

TEST(Object, holds_its_value_until_the_last_copy_goes) {
  const Point p(1, 2);
  std::optional<Object> first = wrap_object(p);
  Object copy = *first;
  // Two Objects exist but share one stored handle, so p counts 2 and not 3.
  EXPECT_EQ(p.ref_count(), 2U);
  first.reset();
  EXPECT_EQ(xy(*copy.get_if<Point>()), Xy(1, 2));
  copy = Object();
  EXPECT_EQ(p.ref_count(), 1U);
}

}  // namespace
