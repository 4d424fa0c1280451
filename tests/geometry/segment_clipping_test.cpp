/*
 * Checks the clipping of a segment to a box through both the free function, whose result is an
 * Object holding nothing, a point or a segment, and the clipper class. Each case lists the
 * expected corners, and their number also tells which kind of result is due.
 */
#include "geometry/segment_clipping.h"

#include <gtest/gtest.h>

#include "tests/support/points.h"

namespace {

using namespace ZORV;
using namespace support;

const Plain_rectangle unit_box({0, 0}, {1, 1});

/// No corner for nothing, one for a point, two for a segment.
Xys corners_of(const Object& clipped) {
  if (const auto* point = clipped.get_if<Plain_point>()) return {xy(*point)};
  if (const auto* part = clipped.get_if<Plain_segment>())
    return {xy(part->start()), xy(part->end())};
  // Reports an object that holds some other type, which would otherwise pass for an empty result.
  EXPECT_TRUE(clipped.get_if<Object::empty>());
  return {};
}

TEST(Segment_clipping, keeps_what_lies_in_the_box) {
  const struct {
    const char* what;
    Plain_segment segment;
    Xys expected;
  } cases[] = {
      {"crosses the box", {{-1, 0.5}, {2, 0.5}}, {{0, 0.5}, {1, 0.5}}},
      {"ends in the far corner", {{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}}},
      {"keeps its direction", {{0.5, 2}, {0.5, -1}}, {{0.5, 1}, {0.5, 0}}},
      {"runs along an edge", {{-1, 1}, {3, 1}}, {{0, 1}, {1, 1}}},
      {"lies inside", {{0.2, 0.2}, {0.8, 0.9}}, {{0.2, 0.2}, {0.8, 0.8999999999999999}}},
      {"touches a corner", {{-1, 1}, {1, -1}}, {{0, 0}}},
      {"ends on an edge", {{-2, 0.5}, {0, 0.5}}, {{0, 0.5}}},
      {"passes above", {{-1, 2}, {3, 2}}, {}},
      {"passes a corner", {{-1, 0.5}, {0.5, -1}}, {}},
      {"stops short", {{-2, 0.5}, {-1, 0.5}}, {}},
      {"has no length, on the edge", {{1, 0.5}, {1, 0.5}}, {{1, 0.5}}},
      {"has no length, outside", {{0.5, 2}, {0.5, 2}}, {}},
  };
  // Comparison is exact. The segment inside the box expects an end just under 0.9, so even there
  // the end goes through rounding arithmetic.
  for (const auto& [what, segment, expected] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(corners_of(clip_segment_to_box(segment, unit_box)), expected);
    // The order of the arguments must not matter.
    EXPECT_EQ(corners_of(clip_segment_to_box(unit_box, segment)), expected);

    Segment_box_clipper clipper(segment, unit_box);
    // Starts at a value that no case expects, to show that `part` stays untouched unless a segment
    // remains.
    Plain_segment part({7, 7}, {7, 7});
    EXPECT_EQ(clipper.clipped_segment(part), expected.size() == 2);
    EXPECT_EQ(xy(part.start()), expected.size() == 2 ? expected[0] : Xy(7, 7));
    // The kind must equal the number of corners: 0, 1 or 2.
    EXPECT_EQ(clipper.clip_kind(), std::ssize(expected));
  }
}

}  // namespace
