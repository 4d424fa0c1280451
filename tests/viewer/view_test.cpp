/*
 * Checks how the widget fits a requested range to its size, converts between world and pixels, and
 * refuses ranges it cannot show. It also pins down when a change redraws and when it is announced.
 * Most tests start from the fixture's square widget; the two that need a hidden widget or a child
 * of another window build their own.
 */
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "tests/viewer/shown_widget.h"
#include "viewer/navigation/history.h"

using namespace ZORV;
using namespace support;

namespace {

using View_test = Shown_widget;

// Unless `exact` is set, both axes share the smaller scale and the other axis grows about its
// centre. Eight units in 256 pixels give 32 to the unit, so y from 0 to 2 becomes -3 to 5. The
// last case shows 1024 units about 512.5 while the scale stays at 256 / 1025.
TEST_F(View_test, fits_the_range_to_the_window) {
  const struct {
    const char* what;
    World_range asked;
    bool exact;
    World_range shown;
    double x_scale;
    double y_scale;
  } cases[] = {
      {"wide", {0, 8, 0, 2}, false, {0, 8, -3, 5}, 32, 32},
      {"tall", {0, 2, 0, 8}, false, {-3, 5, 0, 8}, 32, 32},
      {"exact", {0, 8, 0, 2}, true, {0, 8, 0, 2}, 32, 128},
      {"whole units below scale 1",
       {0, 1025, 0, 1},
       false,
       {0.5, 1024.5, -511.5, 512.5},
       256. / 1025,
       256. / 1025},
  };
  for (const auto& [what, asked, exact, shown, x_scale, y_scale] : cases) {
    SCOPED_TRACE(what);
    widget.set_visible_range(asked.x_min, asked.x_max, asked.y_min, asked.y_max, exact);
    EXPECT_THAT(visible(), is_about(shown));
    EXPECT_EQ(widget.x_scale(), x_scale);
    EXPECT_EQ(widget.y_scale(), y_scale);
  }
}

TEST_F(View_test, maps_between_world_and_pixels) {
  EXPECT_EQ(widget.to_world<QPointF>({64, 32}), QPointF(-1, 1.5));
  EXPECT_EQ(widget.to_pixel(Point(-1, 1.5)), QPoint(64, 32));
  // The pixel values here are -0.64 and 0.64, and both become 0; rounding down would give -1 for
  // the first.
  EXPECT_EQ(widget.to_pixel(Point(-2.01, 1.99)), QPoint(0, 0)) << "truncates toward zero";
  EXPECT_EQ(widget.to_pixel(Point(1e300, 1e300)), QPoint(pixel_limit, -pixel_limit));

  // Now a pixel is 2.5 units, so three pixels are 7.5.
  widget.set_visible_range(0, 640, 0, 640);
  EXPECT_EQ(widget.to_world<QPointF>({3, 3}), QPointF(7, 633)) << "7.5 units count as 7";
}

TEST_F(View_test, each_operation_redraws_and_then_announces_once) {
  // One log shared by both signals records their order, which separate counters could not.
  std::string log;
  QObject::connect(&widget, &Qt_widget::custom_redraw, [&] { log += "redraw "; });
  QObject::connect(&widget, &Qt_widget::rangesChanged, [&] { log += "changed "; });

  widget.center_on(1, 2);
  EXPECT_EQ(visible(), (World_range{-1, 3, 0, 4}));
  widget.shift_view(1, -1);
  EXPECT_EQ(visible(), (World_range{0, 4, -1, 3}));
  // The centre (2, 1) stays, and the extent halves from 4 to 2.
  widget.scale_view(2);
  EXPECT_EQ(visible(), (World_range{1, 3, 0, 2}));
  EXPECT_EQ(log, "redraw changed redraw changed redraw changed ");
}

TEST_F(View_test, a_resize_refits_the_requested_range_and_announces_nothing) {
  const QSignalSpy changes(&widget, &Qt_widget::rangesChanged);
  widget.resize(512, 256);
  EXPECT_EQ(visible(), (World_range{-4, 4, -2, 2}));
  // The fit starts again from the requested -2 to 2. Starting from the -4 to 4 now shown would
  // give y from -8 to 8.
  widget.resize(256, 512);
  EXPECT_EQ(visible(), (World_range{-2, 2, -4, 4}));
  EXPECT_EQ(changes.size(), 0);
}

TEST(View, a_hidden_widget_fits_when_it_is_shown) {
  Qt_widget widget;
  widget.resize(200, 100);
  widget.set_visible_range(0, 1, 0, 1);
  // Has no effect on a hidden widget. Once shown, 200 by 100 pixels give 100 to the unit, so x
  // widens to -0.5 to 1.5.
  widget.center_on(50, 50);
  EXPECT_EQ(widget.view().visible, (World_range{0, 1, 0, 1}));
  show(widget);
  EXPECT_THAT(widget.view().visible, is_about({-0.5, 1.5, 0, 1}));
}

TEST(View, survives_a_spell_without_width_or_height) {
  QWidget window;
  Qt_widget widget(&window);
  widget.resize(100, 100);
  show(window);
  widget.set_visible_range(3, 5, 3, 5);
  for (const QSize nothing : {QSize(0, 100), QSize(100, 0), QSize(0, 0)}) {
    widget.resize(nothing);
    // Must change nothing while there is no area; otherwise the range would come back as 3.5 to
    // 4.5.
    widget.scale_view(2);
    widget << Point(4, 4);
    widget.resize(100, 100);
    EXPECT_THAT(widget.view().visible, is_about({3, 5, 3, 5}));
  }
  widget << rgb_red << Point(4, 4);
  EXPECT_TRUE(shows(picture(widget), {50, 50}, rgb_red));
}

TEST_F(View_test, refuses_what_could_not_be_shown) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const QSignalSpy changes(&widget, &Qt_widget::rangesChanged);
  widget.set_visible_range(1, 1, 1, 1);
  widget.set_visible_range(1, -1, -1, 1);
  widget.set_visible_range(0, infinity, 0, 1);
  widget.center_on(std::nan(""), 0);
  // Doubles near 1e300 are too sparse to keep -2 and 2 apart, so the shifted range would have no
  // width.
  widget.shift_view(1e300, 0);
  widget.scale_view(0);
  widget.scale_view(-1);
  EXPECT_EQ(visible(), start_range);
  EXPECT_EQ(widget.x_scale(), 64);
  EXPECT_EQ(changes.size(), 0);
}

TEST_F(View_test, stays_usable_through_200_zooms_either_way) {
  new Qt_widget_history(&widget);
  add_scene();
  for (const double factor : {2.0, 0.5}) {
    widget.set_visible_range(0.3, 0.9, 0.1, 0.7);
    for (int i = 1; i <= 200; ++i) {
      widget.scale_view(factor);
      // Resizes and history steps are mixed in at different intervals, so they meet the zooms at
      // many different scales.
      if (i % 30 == 0) widget.resize(200 + i, 300 - i);
      if (i % 45 == 0) widget.back();
      if (i % 90 == 0) widget.forth();
      ASSERT_TRUE(widget.view().can_be_shown()) << "zoom " << i << " by " << factor;
    }
    const double scale = widget.x_scale();
    EXPECT_GT(std::abs(std::log2(scale)), 45) << "the zooms took place";
    // The factors are powers of two, so the division is exact and no tolerance is needed.
    widget.scale_view(1 / factor);
    EXPECT_EQ(widget.x_scale(), scale / factor) << "and there is a way back";
  }
}

}  // namespace
