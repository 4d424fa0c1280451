/*
 * Paints the shared points as markers, with size and colour set first because they apply to what
 * follows.
 */
#include "demo/points_layer.h"

#include "demo/shared_state.h"
#include "viewer/drawing_stream.h"

void Qt_layer_show_ch::draw() {
  ZORV::Qt_widget& viewer = *owner;
  const ZORV::Held_output held(viewer);
  viewer << ZORV::Marker_size{3} << ZORV::rgb_green;
  for (const ZORV::Point& point : shown_points) viewer << point;
}
