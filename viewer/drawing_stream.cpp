/*
 * Implements the stream operators that change a widget's settings or draw shapes on it. Shapes are
 * converted from world to pixel coordinates, drawn with the widget's current painter, and followed
 * by a repaint unless output is held. Segments take a longer path, being compared with the window
 * and clipped to it first.
 */
#include "viewer/drawing_stream.h"

#include <algorithm>
#include <cmath>

#include "geometry/segment_clipping.h"

namespace ZORV {
namespace {

// A template because it serves both whole segments and the plain ones that clipping yields.
void draw_line(Qt_widget& widget, const auto& segment) {
  widget.current_painter().drawLine(widget.to_pixel(segment.start()),
                                    widget.to_pixel(segment.end()));
  widget.repaint_unless_held();
}

}  // namespace

Qt_widget& operator<<(Qt_widget& widget, Canvas_color background) {
  widget.setBackgroundColor(to_qcolor(background.color));
  return widget;
}

Qt_widget& operator<<(Qt_widget& widget, Pen_width pen) {
  widget.set_pen_width(pen.width);
  return widget;
}

Qt_widget& operator<<(Qt_widget& widget, Marker_size marker) {
  widget.set_marker_size(marker.size);
  return widget;
}

Qt_widget& operator<<(Qt_widget& widget, const Circle& circle) {
  const QPoint center = widget.to_pixel(circle.center());
  const double radius = std::sqrt(circle.squared_radius());
  // The two radii differ when the axes have different scales, and the circle then appears as an
  // ellipse.
  const int rx = widget.pixel_length_x(radius);
  const int ry = widget.pixel_length_y(radius);
  // With both centre and radius saturated, the rim would fall on the window's edge.
  if (std::max(rx, ry) < pixel_limit / 2) {
    widget.current_painter().drawEllipse(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry);
  }
  widget.repaint_unless_held();
  return widget;
}

Qt_widget& operator<<(Qt_widget& widget, const Iso_rectangle& rectangle) {
  const QPoint from = widget.to_pixel(rectangle.min_corner());
  // Pixel y grows downward, so the span from the lower to the upper corner has a height of zero or
  // less.
  const QPoint span = widget.to_pixel(rectangle.max_corner()) - from;
  widget.current_painter().drawRect(from.x(), from.y(), span.x(), span.y());
  widget.repaint_unless_held();
  return widget;
}

Qt_widget& operator<<(Qt_widget& widget, const Segment& segment) {
  // Pixel (0, height) is the window's lower left corner, which holds the smallest world
  // coordinates.
  const auto low = widget.to_world<Plain_point>({0, widget.height()});
  const auto high = widget.to_world<Plain_point>({widget.width(), 0});
  const Plain_point start(segment.start().x(), segment.start().y());
  const Plain_point end(segment.end().x(), segment.end().y());
  // The braces pick the overload that returns values; the one with two arguments returns
  // references, which could dangle.
  const auto [x_min, x_max] = std::minmax({start.x(), end.x()});
  const auto [y_min, y_max] = std::minmax({start.y(), end.y()});

  if (x_max < low.x() || x_min > high.x() || y_max < low.y() || y_min > high.y()) return widget;
  if (low.x() <= x_min && x_max <= high.x() && low.y() <= y_min && y_max <= high.y()) {
    draw_line(widget, segment);
    return widget;
  }

  // Clipping comes before the conversion because to_pixel() limits x and y separately, which would
  // tilt a line with a far end. A segment that passes a corner outside yields neither a point nor
  // a part, and nothing is drawn.
  const Object clipped = clip_segment_to_box(Plain_rectangle(low, high), Plain_segment(start, end));
  if (const auto* touch = clipped.get_if<Plain_point>()) {
    widget << *touch;
  } else if (const auto* part = clipped.get_if<Plain_segment>()) {
    draw_line(widget, *part);
  }
  return widget;
}

}  // namespace ZORV
