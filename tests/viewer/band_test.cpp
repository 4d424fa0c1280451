/*
 * Runs the same checks on each tool that draws a temporary band between the pressed point and the
 * pointer. The fixture takes one picture before the press and one with the band, and the tests
 * compare later pictures with these two. The band is drawn with XOR, so drawing it once too often
 * or too seldom leaves a visible difference.
 */
#include <memory>

#include "tests/viewer/shown_widget.h"
#include "viewer/input/circle_tool.h"
#include "viewer/input/rectangle_tool.h"
#include "viewer/navigation/hand_tool.h"
#include "viewer/navigation/zoom_rectangle.h"

using namespace ZORV;
using namespace support;

namespace {

struct Band_tool {
  const char* name;
  Qt_widget_layer* (*make)();
  /// The pan line is the one band that stays when the pointer leaves, and ignores Escape.
  bool is_pan = false;
};

void PrintTo(const Band_tool& tool, std::ostream* out) { *out << tool.name; }

// Each instance is a plain function without parameters, so that tools with different constructor
// arguments fit the same `make` pointer.
template <class Tool, auto... arguments>
Qt_widget_layer* make() {
  return new Tool(arguments...);
}

/// Starts a band over a scene, and moves it once.
class Band_test : public Shown_widget, public testing::WithParamInterface<Band_tool> {
 protected:
  static constexpr QPoint anchor{60, 70};
  static constexpr QPoint corner{100, 180};

  Band_test() {
    widget.add_layer(tool.get());
    add_scene();
    scene = picture(widget);
    press(widget, anchor);
    move_to(widget, corner);
    with_band = picture(widget);
  }

  void give_up() {
    if (GetParam().is_pan) {
      // Letting go where the press was makes a drag of zero length, so the view can be compared
      // with `scene`.
      release(widget, anchor);
    } else {
      type(widget, Qt::Key_Escape);
    }
  }

  std::unique_ptr<Qt_widget_layer> tool{GetParam().make()};
  QImage scene;
  QImage with_band;
};

TEST_P(Band_test, leaves_no_trace_as_it_moves_and_ends) {
  // White FFFFFF XOR green 00FF00 gives FF00FF, which is magenta.
  EXPECT_FALSE(bounds(with_band, rgb_magenta).isNull()) << "green under XOR on white";
  // The path includes the anchor itself, where the band has no extent, and a point outside the
  // widget. It ends at `corner` to match `with_band`.
  for (const QPoint pixel : {QPoint(10, 20), anchor, {60, 200}, {-30, 300}, corner}) {
    move_to(widget, pixel);
  }
  EXPECT_TRUE(picture(widget) == with_band);

  give_up();
  move_to(widget, corner);
  EXPECT_TRUE(picture(widget) == scene);
  EXPECT_EQ(widget.hold_count(), 0U);
}

TEST_P(Band_test, comes_back_after_the_pointer_has_left) {
  leave(widget);
  // A second leave must change nothing: another XOR would bring the erased band back.
  leave(widget);
  EXPECT_TRUE(picture(widget) == (GetParam().is_pan ? with_band : scene));
  move_to(widget, corner);
  EXPECT_TRUE(picture(widget) == with_band);
}

TEST_P(Band_test, comes_back_after_a_redraw) {
  move_to(widget, {200, 30});
  // The redraw wipes the band at (200, 30), so the next move must not try to erase it, as that
  // would paint it anew.
  widget.redraw();
  EXPECT_TRUE(picture(widget) == scene);
  move_to(widget, corner);
  EXPECT_TRUE(picture(widget) == with_band);

  widget.redraw();
  give_up();
  EXPECT_TRUE(picture(widget) == scene);
}

using Kernel = Cartesian<double>;

const Band_tool band_tools[] = {
    {"rectangle", make<Qt_widget_get_iso_rectangle<Kernel>, Qt::CrossCursor>},
    {"circle", make<Qt_widget_get_circle<Kernel>, Qt::CrossCursor>},
    {"zoom", make<Qt_widget_zoomrect>},
    {"pan", make<Qt_widget_handtool>, true},
};

INSTANTIATE_TEST_SUITE_P(Each, Band_test, testing::ValuesIn(band_tools));

}  // namespace
