#pragma once

#include "geometry/shapes.h"
#include "viewer/qt_widget.h"

// A widget is drawn on like a stream:
//
//     widget << rgb_red << Marker_size{5} << point << segment;
//
// A setting stays until it is changed. A shape is given in world coordinates and reaches the screen
// at once, unless output is held. Colours and marker styles are inserted by the widget's own
// operators.

namespace ZORV {

/// Erases the picture with a new background colour.
struct Canvas_color {
  Rgb_color color;
};

struct Pen_width {
  int width;  ///< In pixels.
};

struct Marker_size {
  int size;  ///< In pixels.
};

Qt_widget& operator<<(Qt_widget& widget, Canvas_color background);
Qt_widget& operator<<(Qt_widget& widget, Pen_width pen);
Qt_widget& operator<<(Qt_widget& widget, Marker_size marker);

template <class Kernel>
Qt_widget& operator<<(Qt_widget& widget, const Point_2<Kernel>& point) {
  widget.draw_marker(widget.to_pixel(point));
  widget.repaint_unless_held();
  return widget;
}

/// These two are filled with the painter's brush, if it has one. A circle whose diameter reaches
/// `pixel_limit` is left out.
Qt_widget& operator<<(Qt_widget& widget, const Circle& circle);
Qt_widget& operator<<(Qt_widget& widget, const Iso_rectangle& rectangle);

/// Draws what lies in the window: a marker if the segment only touches it, and nothing, not even
/// a repaint, if it misses it.
Qt_widget& operator<<(Qt_widget& widget, const Segment& segment);

}  // namespace ZORV
