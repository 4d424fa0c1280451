/*
 * Keeps the anchor as a pixel, and maps it to the world afresh for each range.
 */
#include "viewer/interaction/rectangle_band_layer.h"

#include <algorithm>

namespace ZORV {

void Rectangle_band_layer::set_anchor(QPoint pixel) {
  anchor_x = pixel.x();
  anchor_y = pixel.y();
}

std::optional<World_range> Rectangle_band_layer::range_to(QPoint pixel) const {
  if (pixel.x() == anchor_x || pixel.y() == anchor_y) return std::nullopt;
  // Passing a list makes minmax return values; given the two temporaries directly it would return
  // references that dangle after this statement.
  const auto [x_min, x_max] =
      std::minmax({owner->to_world_x(anchor_x), owner->to_world_x(pixel.x())});
  const auto [y_min, y_max] =
      std::minmax({owner->to_world_y(anchor_y), owner->to_world_y(pixel.y())});
  return World_range{x_min, x_max, y_min, y_max};
}

void Rectangle_band_layer::draw_band_to(int x, int y) {
  owner->set_fill(false);
  owner->current_painter().drawRect(anchor_x, anchor_y, x - anchor_x, y - anchor_y);
}

}  // namespace ZORV
