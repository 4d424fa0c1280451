/*
 * Tests the tool that picks the point nearest to a right click and offers to delete or move it
 * from a popup menu. `pick_near` opens the menu and `click_item` then chooses a row of it, so they
 * have to be called in that order.
 */
#include <QMenu>
#include <QMessageBox>

#include "tests/demo/shown_window.h"

using namespace ZORV;
using namespace support;

namespace {

class Move_delete_tool_test : public Shown_window {
 protected:
  // The points are put straight into the shared list, so the viewer has to be redrawn by hand. Two
  // of them are equal, which lets a test tell deleting one copy from deleting both.
  Move_delete_tool_test() {
    shown_points = {{-0.5, 0}, {0.5, 0.5}, {0, -0.5}, {0.5, 0.5}};
    viewer.redraw();
    click_button(window, "move/delete tool");
  }

  void pick_near(const Point& point) {
    // The click lands 20 pixels right of the point and 10 below it, so the tool has to search for
    // the nearest one.
    click(viewer, viewer.to_pixel(point) + QPoint(20, 10), Qt::RightButton);
  }

  void click_item(int row) {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(popup);
    click(*popup, popup->actionGeometry(popup->actions().at(row)).center());
  }

  static constexpr int delete_item = 0;
  static constexpr int move_item = 1;
};

TEST_F(Move_delete_tool_test, highlights_the_nearest_point_and_deletes_one_copy_of_it) {
  pick_near({0.5, 0.5});
  EXPECT_TRUE(bounds(picture(viewer), rgb_magenta).contains(viewer.to_pixel(Point(0.5, 0.5))));
  click_item(delete_item);
  EXPECT_EQ(xys(shown_points), (Xys{{-0.5, 0}, {0, -0.5}, {0.5, 0.5}}));
  EXPECT_TRUE(bounds(picture(viewer), rgb_magenta).isNull());
  EXPECT_EQ(change_count, -1) << "other windows are not told";
}

TEST_F(Move_delete_tool_test, a_point_follows_the_pointer_until_a_left_click) {
  pick_near({-0.5, 0});
  click_item(move_item);
  move_to(viewer, {30, 30});
  move_to(viewer, {60, 40});
  click(viewer, {60, 40});
  // The click has ended the move, so this motion must not carry the point along.
  move_to(viewer, {90, 90});

  const Xy dropped = xy(viewer.to_world<Point>({60, 40}));
  EXPECT_EQ(xys(shown_points), (Xys{{0.5, 0.5}, {0, -0.5}, {0.5, 0.5}, dropped}));
  EXPECT_TRUE(shows(picture(viewer), {60, 40}, rgb_green));
  EXPECT_TRUE(shows_point(viewer, {-0.5, 0}, rgb_white));
}

TEST_F(Move_delete_tool_test, deletes_nothing_if_the_picked_point_is_gone) {
  pick_near({-0.5, 0});
  // Replaces the list while the menu is still open, so the picked point is no longer there to
  // delete.
  shown_points = {{1, 1}};
  click_item(delete_item);
  EXPECT_EQ(xys(shown_points), (Xys{{1, 1}}));
}

TEST_F(Move_delete_tool_test, warns_when_there_is_nothing_to_pick) {
  shown_points.clear();
  EXPECT_TRUE(with_dialog(
      [&] {
        pick_near({0, 0});
      },
      [](QDialog& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "There are no points in the list!");
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                  "Generate some points first or add it with the" + std::string(10, ' ') +
                      "input tool before using this tool!");
        box.reject();
      }));
  EXPECT_FALSE(QApplication::activePopupWidget());
}

}  // namespace
