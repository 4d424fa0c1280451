/*
 * Clicks on a widget with an input tool attached and checks the geometric object that the widget
 * then announces. The fixture collects these objects, and `take_entered` takes out the single one
 * expected, converted to its shape. Pixels turn into world coordinates at 64 to the unit around
 * (128, 128), with y upwards.
 */
#include <vector>

#include "tests/support/points.h"
#include "tests/viewer/shown_widget.h"
#include "viewer/input/circle_tool.h"
#include "viewer/input/point_tool.h"
#include "viewer/input/rectangle_tool.h"

using namespace ZORV;
using namespace support;

namespace {

class Input_tools_test : public Shown_widget {
 protected:
  using Kernel = Cartesian<double>;

  Input_tools_test() {
    QObject::connect(&widget, &Qt_widget::new_zorv_object,
                     [this](const Object& object) { entered.push_back(object); });
  }

  /// The one object handed over since the last call.
  template <class Shape>
  Shape take_entered() {
    Shape shape;
    EXPECT_EQ(entered.size(), 1U);
    // `at` throws if nothing was entered, so a missing object ends the test here.
    EXPECT_TRUE(object_to(shape, entered.at(0)));
    entered.clear();
    return shape;
  }

  std::vector<Object> entered;
  Qt_widget_get_point<Kernel> point_tool{Qt::CrossCursor};
  Qt_widget_get_iso_rectangle<Kernel> rectangle_tool{Qt::CrossCursor};
  Qt_widget_get_circle<Kernel> circle_tool{Qt::CrossCursor};
};

TEST_F(Input_tools_test, only_a_plain_left_click_enters_a_point) {
  widget.add_layer(&point_tool);
  click(widget, {1, 1}, Qt::RightButton);
  click(widget, {1, 1}, Qt::MiddleButton);
  for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    click(widget, {1, 1}, Qt::LeftButton, modifier);
  }
  // Unlike the other modifiers, Meta does not stop the click. Pixel (64, 32) is (-64 / 64, 96 /
  // 64), or (-1, 1.5).
  click(widget, {64, 32}, Qt::LeftButton, Qt::MetaModifier);
  EXPECT_EQ(xy(take_entered<Point>()), Xy(-1, 1.5));
}

TEST_F(Input_tools_test, a_rectangle_takes_two_corners_that_span_an_area) {
  widget.add_layer(&rectangle_tool);
  // The first corner is (1, 1). The next two clicks share its x or its y, so they span no area and
  // are passed over. The last one, at (-1, 0), completes the rectangle.
  for (const QPoint pixel : {QPoint(192, 64), {192, 10}, {10, 64}, {64, 128}}) click(widget, pixel);
  const auto rectangle = take_entered<Iso_rectangle>();
  EXPECT_EQ(xy(rectangle.min_corner()), Xy(-1, 0));
  EXPECT_EQ(xy(rectangle.max_corner()), Xy(1, 1));
}

TEST_F(Input_tools_test,
       a_circle_keeps_its_centre_in_the_world_and_takes_any_left_click_for_its_rim) {
  widget.add_layer(&circle_tool);
  // A centre needs a plain click, so this one is ignored.
  click(widget, {1, 1}, Qt::LeftButton, Qt::ShiftModifier);
  click(widget, {192, 64});
  widget.shift_view(1, 1);
  // Before the shift this pixel was (0, 2), at a squared distance of 2 from the centre (1, 1). The
  // expected 4 comes about only if the rim is read in the shifted view.
  click(widget, {128, 0}, Qt::LeftButton, Qt::ShiftModifier);
  const auto circle = take_entered<Circle>();
  EXPECT_EQ(xy(circle.center()), Xy(1, 1));
  EXPECT_EQ(circle.squared_radius(), 4);
}

TEST_F(Input_tools_test, switching_off_forgets_the_first_click_and_gives_the_widget_back) {
  widget.setCursor(Qt::WaitCursor);
  for (Qt_widget_layer* tool : std::vector<Qt_widget_layer*>{&rectangle_tool, &circle_tool}) {
    widget.add_layer(tool);
    EXPECT_EQ(widget.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(widget.focusPolicy(), Qt::StrongFocus);
    click(widget, {10, 10});
    tool->deactivate();
    tool->activate();
    // Counts as a first click again. Had the tool kept the one at (10, 10), this would complete a
    // shape.
    click(widget, {20, 20});
    tool->deactivate();

    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(widget.focusPolicy(), Qt::NoFocus);
  }
}

}  // namespace
