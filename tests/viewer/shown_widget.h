#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tests/support/pictures.h"
#include "tests/support/user.h"
#include "viewer/drawing_stream.h"

namespace ZORV {

inline void PrintTo(const World_range& range, std::ostream* out) {
  *out << "x " << range.x_min << " to " << range.x_max << ", y " << range.y_min << " to "
       << range.y_max;
}

}  // namespace ZORV

namespace support {

inline auto is_about(const ZORV::World_range& range) {
  const auto about = [](double value) { return testing::DoubleNear(value, 1e-9); };
  return testing::FieldsAre(about(range.x_min), about(range.x_max), about(range.y_min),
                            about(range.y_max));
}

/// A widget on the screen with 64 pixels to the unit, so that world and pixel values are exact:
/// 256 by 256 pixels show -2 to 2, and the origin is at (128, 128).
class Shown_widget : public testing::Test {
 protected:
  static constexpr ZORV::World_range start_range{-2, 2, -2, 2};

  Shown_widget() {
    widget.resize(256, 256);
    widget.setMouseTracking(true);
    widget.set_visible_range(-2, 2, -2, 2);
    show(widget);
  }

  ZORV::World_range visible() const { return widget.view().visible; }

  /// Has every redraw from now on draw something under the bands.
  void add_scene() {
    QObject::connect(&widget, &ZORV::Qt_widget::custom_redraw, [this] {
      widget << ZORV::rgb_blue << ZORV::Segment({-2, -1}, {2, 1}) << ZORV::Point(1, 1);
    });
    widget.redraw();
  }

  ZORV::Qt_widget widget;
};

}  // namespace support
