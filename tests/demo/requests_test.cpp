/*
 * Checks the answers to the rectangle, circle and neighbour requests by working them out a second
 * time in the test and comparing them with the colours on the canvas. `request` plays the two
 * clicks of a tool, and `check_answer` then tests each point's marker against a condition given by
 * the caller. The text written to the console is compared as well.
 */
#include <algorithm>
#include <cmath>

#include "geometry/point_sources.h"
#include "tests/demo/shown_window.h"
#include "viewer/drawing_stream.h"

using namespace ZORV;
using namespace support;

namespace {

class Requests_test : public Shown_window {
 protected:
  static constexpr QPoint first{200, 160};
  static constexpr QPoint second{320, 280};

  /// Enters a grid of points, some of them in the rows and columns of `first` and `second`.
  void enter_grid() {
    // Eleven columns of nine rows make the 99 points that the console reports.
    for (int x = 40; x <= 440; x += 40) {
      for (int y = 40; y <= 360; y += 40) click(viewer, {x, y});
    }
  }

  void request(const QString& tool) {
    click_button(window, tool);
    click(viewer, first);
    // Moving between the clicks lets the tool draw its band, which `check_answer` expects to be
    // gone afterwards.
    move_to(viewer, second);
    click(viewer, second);
  }

  /// Checks that the points are red where `inside` holds and else green, and counts the red ones.
  int check_answer(auto inside) {
    const QImage drawn = picture(viewer);
    EXPECT_TRUE(bounds(drawn, rgb_magenta).isNull()) << "the band is gone";
    int count = 0;
    for (const Point& point : shown_points) {
      // The outline may cross a marker, but never covers two opposite ends of it.
      const QPoint pixel = viewer.to_pixel(point);
      const bool green = shows(drawn, pixel + QPoint(1, 1), rgb_green) ||
                         shows(drawn, pixel - QPoint(1, 1), rgb_green);
      EXPECT_EQ(green, !inside(point)) << pixel.x() << ", " << pixel.y();
      if (!inside(point)) continue;
      EXPECT_TRUE(shows(drawn, pixel, rgb_red));
      ++count;
    }
    return count;
  }

  Point world(QPoint pixel) const { return viewer.to_world<Point>(pixel); }
};

TEST_F(Requests_test, a_rectangle_reddens_its_points_until_the_next_redraw) {
  enter_grid();
  request("iso_rectangle");
  // World y grows upwards and pixel y downwards, so `second` gives the lower limit of y. The lower
  // limits belong to the rectangle and the upper ones do not: columns 200, 240 and 280 and rows
  // 200, 240 and 280 are in, which makes 9 points.
  const int found = check_answer([&](const Point& p) {
    return world(first).x() <= p.x() && p.x() < world(second).x() &&  //
           world(second).y() <= p.y() && p.y() < world(first).y();
  });
  EXPECT_EQ(found, 9);
  EXPECT_TRUE(shows(picture(viewer), {220, 159}, rgb_red)) << "the outline";
  EXPECT_EQ(console.text(), "construct tree with 99 points\nsearch\nsearch done. found 9 points\n");

  viewer.redraw();
  EXPECT_TRUE(bounds(picture(viewer), rgb_red).isNull());
}

TEST_F(Requests_test, a_circle_reddens_its_points_and_writes_nothing) {
  enter_grid();
  const Point center = world(first);
  const double squared_radius = sq_distance(center, world(second));
  // Rounding decides about those on the rim itself.
  std::erase_if(shown_points, [&](const Point& p) {
    return std::abs(sq_distance(p, center) - squared_radius) < 1e-9;
  });
  request("circle");
  // In steps of the grid the squared radius is 3 * 3 + 3 * 3 = 18. The columns 0 to 4 steps from
  // the centre hold 8, 8, 7, 5 and 3 points, and all but the middle one occur on both sides: 8 +
  // 16 + 14 + 10 + 6 = 54. The middle ones hold 8 instead of 9 because the grid ends three rows
  // above the centre.
  EXPECT_EQ(check_answer([&](const Point& p) { return sq_distance(p, center) < squared_radius; }),
            54);
  EXPECT_EQ(console.text(), "");
}

TEST_F(Requests_test, the_neighbour_search_joins_thirty_queries_to_their_nearest_points) {
  shown_points = uniform_points(40);
  viewer.redraw();
  // Seeded after the 40 points are made and again before the search, so that both draw the same
  // thirty queries.
  seed_random(7);
  Points queries;
  take_n(Square_point_source(1.0, &default_random_source), 30, std::back_inserter(queries));

  for (const Point& query : queries) {
    const auto distance = [&](const Point& point) { return sq_distance(point, query); };
    // The pictures are compared whole, so the order of drawing matters: the query is drawn after
    // its segment and covers that end of it.
    viewer << rgb_red << Segment(query, std::ranges::min(shown_points, {}, distance));
    viewer << rgb_yellow << query;
  }
  const QImage expected = picture(viewer);

  viewer.redraw();
  seed_random(7);
  choose(window, "&Neighbour Search");
  EXPECT_TRUE(picture(viewer) == expected);
  // Two pictures that both lacked the queries would be equal too, so one query has to be seen.
  EXPECT_TRUE(shows_point(viewer, queries.back(), rgb_yellow));
}

TEST_F(Requests_test, without_points_each_request_draws_only_its_question) {
  choose(window, "&Neighbour Search");
  EXPECT_FALSE(bounds(picture(viewer), rgb_yellow).isNull());
  EXPECT_TRUE(bounds(picture(viewer), rgb_red).isNull());

  for (const QString tool : {"iso_rectangle", "circle"}) {
    request(tool);
    EXPECT_TRUE(bounds(picture(viewer), rgb_red).contains(QRect(first, second - QPoint(2, 2))));
  }
  // The text comes from the rectangle alone; the circle and the neighbour search add nothing to
  // it.
  EXPECT_EQ(console.text(), "construct tree with 0 points\nsearch\nsearch done. found 0 points\n");
}

}  // namespace
