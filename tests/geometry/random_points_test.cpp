/*
 * Pins down the random source and the point sources built on it. Seeding again replays the same
 * draws, so the tests can take raw numbers first and then work out by hand which points must
 * follow. Others check the range of the draws and how evenly the disc is filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numbers>

#include "geometry/point_sources.h"
#include "tests/support/points.h"

namespace {

using namespace ZORV;
using namespace support;

// Initialised before main, in no fixed order relative to globals of other source files, so the
// source has to work that early.
const Point drawn_before_main = *Square_point_source(1.0, &default_random_source);

TEST(Random_source, works_during_static_initialisation) {
  EXPECT_LE(std::abs(drawn_before_main.x()), 1);
}

TEST(Random_source, yields_exactly_fifteen_bits) {
  seed_random(1);
  std::vector<int> values(1'000'000);
  std::ranges::generate(values, random_15_bits);
  // A million draws give each of the 32768 values about 30 times, so both ends should turn up.
  EXPECT_EQ(std::ranges::min(values), 0);
  EXPECT_EQ(std::ranges::max(values), 32767);
}

TEST(Point_sources, make_each_point_from_two_draws_in_order) {
  seed_random(5);
  const double u1 = random_15_bits() / 32768.0;
  const double u2 = random_15_bits() / 32768.0;

  seed_random(5);
  EXPECT_EQ(default_random_source.uniform(2, 6), 2 + 4 * u1);

  seed_random(5);
  // The first draw sets y and the second x; in the disc below, the first sets the angle and the
  // second the radius.
  EXPECT_EQ(xy(*Square_point_source(3, &default_random_source)),
            Xy((2 * u2 - 1) * 3, (2 * u1 - 1) * 3));

  seed_random(5);
  const Point in_disc = *Disc_point_source(3, &default_random_source);
  EXPECT_DOUBLE_EQ(in_disc.x(), 3 * std::sqrt(u2) * std::cos(2 * std::numbers::pi * u1));
  EXPECT_DOUBLE_EQ(in_disc.y(), 3 * std::sqrt(u2) * std::sin(2 * std::numbers::pi * u1));
}

TEST(Point_sources, fill_the_disc_evenly) {
  seed_random(2);
  Points points;
  take_n(Disc_point_source(2, &default_random_source), 40'000, std::back_inserter(points));

  std::array<int, 8> counts{};  // Four quadrants, each cut into two rings of equal area.
  for (const Point& p : points) {
    const double d = sq_distance(p, Point());
    ASSERT_LT(d, 4);
    ++counts[(p.x() < 0) + 2 * (p.y() < 0) + 4 * (d < 2)];
  }
  // 40,000 points over 8 parts make 5000 each, with a standard deviation of about 66.
  for (const int count : counts) EXPECT_NEAR(count, 5000, 250);
}

TEST(Point_sources, take_n_starts_with_the_point_shown_and_draws_one_ahead) {
  seed_random(3);
  Square_point_source stepped(1, &default_random_source);
  const Points expected = points_from(30, [&](int) { return *stepped++; });
  const int next_draw = random_15_bits();

  seed_random(3);
  const Square_point_source source(1, &default_random_source);
  Points taken(30);
  EXPECT_EQ(take_n(source, 0, taken.begin()), taken.begin());
  EXPECT_EQ(take_n(source, 30, taken.begin()), taken.end());
  EXPECT_EQ(xys(taken), xys(expected));
  EXPECT_EQ(xy(*source), xy(expected[0]));
  // Equal only if taking 0 points drew nothing and taking 30 drew as much as 30 steps did.
  EXPECT_EQ(random_15_bits(), next_draw);
}

}  // namespace
