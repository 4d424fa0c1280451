#pragma once

#include "viewer/interaction/xor_drawing.h"
#include "viewer/layer.h"

namespace ZORV {

/// A layer with a rubber band: a figure that follows the pointer without the scene being redrawn.
/// `Coordinate` is int for a band that ends on a pixel, and double for one that ends in the world.
template <class Coordinate>
class Band_layer : public Qt_widget_layer {
 public:
  using Qt_widget_layer::Qt_widget_layer;

  /// The redraw has wiped the band, and erasing it now would bring it back.
  void draw() override { band_erased = true; }

 protected:
  /// Draws the band, under XOR and with a green pen at hand. Equal arguments must give equal
  /// pixels.
  virtual void draw_band_to(Coordinate x, Coordinate y) = 0;

  void move_band_to(Coordinate x, Coordinate y) {
    const Xor_drawing drawing(*owner, rgb_green);
    if (!band_erased) draw_band_to(last_x, last_y);
    draw_band_to(x, y);
    last_x = x;
    last_y = y;
    band_erased = false;
  }

  void erase_band() {
    if (band_erased) return;
    const Xor_drawing drawing(*owner, rgb_green);
    draw_band_to(last_x, last_y);
    band_erased = true;
  }

  /// Leaves the band, if there is one, for the next redraw to wipe.
  void abandon_band() { band_erased = true; }

 private:
  Coordinate last_x{};
  Coordinate last_y{};
  bool band_erased = true;
};

}  // namespace ZORV
