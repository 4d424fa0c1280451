#include "viewer/view.h"

#include <algorithm>
#include <cmath>

namespace ZORV {
namespace {

bool is_positive_and_finite(double value) { return value > 0 && std::isfinite(value); }

bool has_area(const World_range& range) {
  return is_positive_and_finite(range.width()) && is_positive_and_finite(range.height());
}

World_range range_about(double x, double y, QSize window, double x_scale, double y_scale) {
  const auto half_of = [&](double extent) {
    return x_scale < 1 ? std::trunc(extent * 0.5) : extent * 0.5;
  };
  const double hx = half_of(window.width() / x_scale);
  const double hy = half_of(window.height() / y_scale);
  return {x - hx, x + hx, y - hy, y + hy};
}

double world_length(int pixels, double scale) {
  return scale < 1 ? std::trunc(pixels / scale) : pixels / scale;
}

int whole_pixels(double length) {
  if (std::abs(length) < pixel_limit) return static_cast<int>(length);
  return length < 0 ? -pixel_limit : pixel_limit;  // NaN, too, lands outside the window.
}

}  // namespace

void View::fit_scales(QSize window) {
  x_scale = window.width() / visible.width();
  y_scale = window.height() / visible.height();
  if (exact_ranges) return;
  x_scale = y_scale = std::min(x_scale, y_scale);
  visible = range_about(visible.center_x(), visible.center_y(), window, x_scale, y_scale);
}

void View::center_on(double x, double y, QSize window) {
  requested = visible = range_about(x, y, window, x_scale, y_scale);
}

bool View::can_be_shown() const {
  return has_area(visible) && has_area(requested) && is_positive_and_finite(x_scale) &&
         is_positive_and_finite(y_scale);
}

double View::to_world_x(int px) const { return visible.x_min + world_length(px, x_scale); }
double View::to_world_y(int py) const { return visible.y_max - world_length(py, y_scale); }
int View::pixel_length_x(double d) const { return whole_pixels(d * x_scale); }
int View::pixel_length_y(double d) const { return whole_pixels(d * y_scale); }

}  // namespace ZORV
