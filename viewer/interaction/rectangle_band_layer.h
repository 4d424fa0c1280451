#pragma once

#include <optional>

#include "viewer/interaction/band_layer.h"

namespace ZORV {

/// A layer whose band is a rectangle from an anchor pixel. Drawing it turns the widget's fill off.
class Rectangle_band_layer : public Band_layer<int> {
 public:
  using Band_layer::Band_layer;

  void on_leave(QEvent* /*event*/) override { erase_band(); }

 protected:
  void set_anchor(QPoint pixel);

  /// What the view shows now between the anchor and `pixel`; none if they share a row or a column.
  std::optional<World_range> range_to(QPoint pixel) const;

 private:
  void draw_band_to(int x, int y) override;

  int anchor_x = 0;
  int anchor_y = 0;
};

}  // namespace ZORV
