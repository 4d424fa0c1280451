#pragma once

#include "viewer/layer.h"

/// Draws `shown_points` in green at size 3, and leaves the viewer with those settings.
class Qt_layer_show_ch : public ZORV::Qt_widget_layer {
 public:
  void draw() override;
};
