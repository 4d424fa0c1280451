/*
 * Draws shapes and compares the pixels of the widget with positions worked out by hand. The view
 * spans -2 to 2 on both axes over 256 pixels, so one unit is 64 pixels, the origin is at (128,
 * 128) and y grows upwards. The fixture draws with a red pen one pixel wide and counts paint
 * events, which lets tests check when output reaches the screen as well as where it lands.
 */
#include "tests/viewer/shown_widget.h"

using namespace ZORV;
using namespace support;

namespace {

class Drawing_test : public Shown_widget {
 protected:
  Drawing_test() {
    widget << rgb_red << Pen_width{1};
    QObject::connect(&widget, &Qt_widget::s_event, &context, [this](const QEvent* event) {
      if (event->type() == QEvent::Paint) ++repaints;
    });
  }

  QRect red_bounds() { return bounds(picture(widget), rgb_red); }

  int repaints = 0;
  // Declared after `repaints`, so it is destroyed first and ends the connection while the counter
  // still exists.
  QObject context;
};

TEST_F(Drawing_test, each_marker_style_has_its_shape) {
  const struct {
    Marker_style style;
    bool center;
    bool inside;
    bool side;
    bool corner;
  } cases[] = {
      {dot, true, false, false, false},          {diagonal_cross, true, false, false, true},
      {upright_cross, true, false, true, false}, {hollow_circle, false, false, true, false},
      {filled_circle, true, true, true, false},  {hollow_square, false, false, true, true},
      {filled_square, true, true, true, true},   {Marker_style{7}, false, false, false, false},
  };
  // Markers must neither paint with this brush nor replace it, and blue would show in either case.
  widget.current_painter().setBrush(Qt::blue);
  for (const auto& [style, center, inside, side, corner] : cases) {
    SCOPED_TRACE(style);
    widget.redraw();
    // A size of 20 around (128, 128) reaches from 118 to 138. The pixel (130, 133) lies off the
    // axes and the diagonals, so it is red only in filled shapes.
    widget << style << Marker_size{20} << Point(0, 0);
    const QImage drawn = picture(widget);
    EXPECT_EQ(shows(drawn, {128, 128}, rgb_red), center);
    EXPECT_EQ(shows(drawn, {130, 133}, rgb_red), inside);
    EXPECT_EQ(shows(drawn, {118, 128}, rgb_red), side);
    EXPECT_EQ(shows(drawn, {118, 118}, rgb_red), corner);
    EXPECT_TRUE(bounds(drawn, rgb_blue).isNull()) << "markers do not use the brush";
    EXPECT_EQ(widget.current_painter().brush(), QBrush(Qt::blue));
  }
}

TEST_F(Drawing_test, round_markers_have_the_pixels_of_an_ellipse_at_any_resolution) {
  const auto drawn = [](double ratio, int pen_width, auto draw) {
    // The image has 60 by 60 logical pixels at any ratio, for example 90 by 90 real ones at 1.5.
    // Some centres lie at or beyond the border, so cut-off markers are compared too.
    QImage image(QSize(60, 60) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, pen_width));
    for (const QPoint center : {QPoint(30, 31), {0, 0}, {59, 20}, {-2, 40}, {17, 61}}) {
      draw(painter, center);
    }
    return image;
  };
  // Shared by all combinations, so anything it might keep from one ratio, pen or size would show
  // up in the next.
  Marker_painter markers;
  for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
    for (const int pen_width : {0, 1, 2, 3, 5}) {
      for (const int size : {0, 1, 2, 3, 4, 5, 7, 12, 31}) {
        for (const Marker_style style : {hollow_circle, filled_circle}) {
          const auto marker = [&](QPainter& painter, QPoint center) {
            markers.draw(painter, center, style, size);
          };
          const auto ellipse = [&](QPainter& painter, QPoint center) {
            painter.setBrush(style == filled_circle ? QBrush(Qt::red) : QBrush());
            // The halving is in whole numbers: a size of 5 starts 2 pixels before the centre.
            painter.drawEllipse(center.x() - size / 2, center.y() - size / 2, size, size);
          };
          EXPECT_TRUE(drawn(ratio, pen_width, marker) == drawn(ratio, pen_width, ellipse))
              << "ratio " << ratio << ", pen " << pen_width << ", size " << size << ", style "
              << style;
        }
      }
    }
  }
}

TEST_F(Drawing_test, circles_and_rectangles_follow_each_axis_and_the_fill) {
  // The axes now differ: 64 pixels a unit across and 32 down. A circle of radius 1 thus covers x
  // from 64 to 192 and y from 96 to 160, the same box as the rectangle from -1 to 1.
  widget.set_visible_range(-2, 2, -4, 4, /*exact=*/true);
  widget.current_painter().setBrush(Qt::blue);
  const auto check = [this](const auto& shape) {
    for (const bool fill : {false, true}) {
      widget.redraw();
      widget.set_fill(fill);
      widget << shape;
      EXPECT_EQ(red_bounds(), QRect(QPoint(64, 96), QPoint(192, 160)));
      EXPECT_EQ(shows(picture(widget), {128, 128}, rgb_blue), fill);
    }
  };
  check(build_circle(Point(0, 0), 1.0));
  check(build_iso_rectangle(-1.0, -1.0, 1.0, 1.0));
}

TEST_F(Drawing_test, segments_are_clipped_to_the_window) {
  // The top left corner of the window is (-2, 2). The line from (-3, 1) to (-1, 3) runs through
  // it, while the one from (-4, 1) to (-1, 4) misses it.
  const struct {
    const char* what;
    Segment segment;
    QRect drawn;
  } cases[] = {
      {"inside", {{-1, 1}, {1, 0}}, {QPoint(64, 64), QPoint(192, 128)}},
      {"from far beyond an int", {{-1e12, 1}, {0, 1}}, {QPoint(0, 64), QPoint(128, 64)}},
      {"touches a corner", {{-3, 1}, {-1, 3}}, {QPoint(0, 0), QPoint(2, 2)}},
      {"passes a corner", {{-4, 1}, {-1, 4}}, {}},
      {"beside the window", {{3, -1}, {4, 1}}, {}},
  };
  for (const auto& [what, segment, drawn] : cases) {
    SCOPED_TRACE(what);
    widget.redraw();
    // Reset after the redraw, so that only the segment is counted. One that misses the window must
    // cause no repaint at all.
    repaints = 0;
    widget << segment;
    EXPECT_EQ(repaints, drawn.isNull() ? 0 : 1);
    EXPECT_EQ(red_bounds(), drawn);
  }
}

// These coordinates do not fit into an int, and must not wrap round to a place in view. The window
// lies inside some of the shapes, but their outlines are far away.
TEST_F(Drawing_test, far_shapes_land_outside_the_window) {
  widget << Point(1e300, 0) << Point(0, -1e18) << build_circle(Point(0, 0), 1e300)
         << build_circle(Point(-1e9, 0), 1e16) << build_iso_rectangle(-1e300, -1e300, 1e300, 1e300);
  EXPECT_TRUE(is_blank(picture(widget)));
}

TEST_F(Drawing_test, held_output_reaches_the_screen_at_the_last_release) {
  {
    const Held_output outer(widget);
    {
      const Held_output inner(widget);
      widget << Point(0, 0);
    }
    widget.redraw();
    EXPECT_EQ(repaints, 0);
  }
  EXPECT_EQ(repaints, 1);

  // One release too many must leave the unsigned count at zero instead of wrapping round.
  widget.release_output();
  EXPECT_EQ(widget.hold_count(), 0U);
}

TEST_F(Drawing_test, settings_outlast_a_resize_and_drawings_do_not) {
  widget << Canvas_color{rgb_navy} << Pen_width{5} << Point(1, 1);
  // A shifted painter must not shift the background: after the resize navy still has to fill the
  // whole widget.
  widget.current_painter().translate(50, 50);
  widget.resize(300, 300);
  EXPECT_EQ(bounds(picture(widget), rgb_navy), widget.rect());
  EXPECT_TRUE(red_bounds().isNull());

  widget << Segment({-1, 0}, {1, 0});
  EXPECT_EQ(red_bounds().height(), 5);
}

}  // namespace
