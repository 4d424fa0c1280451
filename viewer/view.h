#pragma once

#include <QSize>

namespace ZORV {

/// No pixel coordinate or length goes beyond this, either way. It is far outside any window, and
/// leaves an int room for the sums and differences that drawing needs.
constexpr int pixel_limit = 1 << 28;

/// A rectangle of the world plane, in which y grows upwards.
struct World_range {
  double width() const { return x_max - x_min; }
  double height() const { return y_max - y_min; }
  double center_x() const { return x_min + width() * 0.5; }
  double center_y() const { return y_min + height() * 0.5; }

  World_range shifted(double dx, double dy) const {
    return {x_min + dx, x_max + dx, y_min + dy, y_max + dy};
  }

  bool operator==(const World_range&) const = default;

  double x_min = -1;
  double x_max = 1;
  double y_min = -1;
  double y_max = 1;
};

/// How the world maps onto a window, whose pixels count from the top left corner.
///
/// While a scale is below 1, so that a pixel covers more than a world unit, half extents and the
/// distances of pixels from the corner are cut down to whole units.
struct View {
  /// Sets the scales so that `visible` fits `window`. Unless `exact_ranges` is set, both axes get
  /// the smaller scale and `visible` grows about its centre to the window's shape.
  void fit_scales(QSize window);

  /// Keeps the scales, and makes what `window` shows about (x, y) the visible and requested range.
  void center_on(double x, double y, QSize window);

  /// Whether all extents and scales are finite and positive. The operations above do not check.
  bool can_be_shown() const;

  double to_world_x(int px) const;
  double to_world_y(int py) const;

  /// These truncate toward zero and saturate at `pixel_limit`.
  int to_pixel_x(double x) const { return pixel_length_x(x - visible.x_min); }
  int to_pixel_y(double y) const { return pixel_length_y(visible.y_max - y); }
  int pixel_length_x(double d) const;
  int pixel_length_y(double d) const;

  World_range visible;    ///< What the window shows.
  World_range requested;  ///< What was last asked for; each resize starts from this again.
  double x_scale = 1;     ///< Pixels per world unit.
  double y_scale = 1;
  bool exact_ranges = false;
};

}  // namespace ZORV
