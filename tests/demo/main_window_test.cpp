/*
 * Drives the demo's main window inside the test process with simulated clicks, drags and menu
 * choices, then checks the shared list of points, the drawn pictures and the state of the widgets.
 * The tests start from the same fixture: one shown window, no points and a change count of -1.
 * Effects that may need the event loop to run first are polled with `eventually`.
 */
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "tests/demo/shown_window.h"
#include "viewer/help/help_window.h"

using namespace ZORV;
using namespace support;

namespace {

using Main_window_test = Shown_window;

TEST_F(Main_window_test, has_all_its_buttons_in_sight) {
  int in_sight = 0;
  for (const QToolButton* button : tool_buttons_of(window)) {
    // A button that is cut off or hidden has a visible region smaller than its rectangle, so it
    // does not count.
    const bool whole = button->visibleRegion() == QRegion(button->rect());
    if (whole && !button->icon().isNull()) ++in_sight;
  }
  EXPECT_EQ(in_sight, 14);
}

// Left outside, a toolbar could be closed, and nothing would bring it back.
TEST_F(Main_window_test, a_toolbar_dragged_out_of_its_window_returns) {
  choose(window, "How To");
  const QWidget& help = *open_windows<Qt_help_window>().at(0);
  const auto toolbars = window.findChildren<QToolBar*>() + help.findChildren<QToolBar*>();
  // The main window has two toolbars, and the help window brings the third.
  ASSERT_EQ(toolbars.size(), 3);

  for (QToolBar* toolbar : toolbars) {
    SCOPED_TRACE(toolbar->objectName().toStdString());
    const QPoint handle(5, toolbar->height() / 2);
    press(*toolbar, handle);
    move_to(*toolbar, handle + QPoint(150, 200), Qt::LeftButton);
    // Without this check the test would also pass for a toolbar that had never left its place.
    ASSERT_TRUE(toolbar->isFloating());
    release(*toolbar, handle);
    EXPECT_TRUE(eventually([&] { return !toolbar->isFloating() && toolbar->isVisible(); }));
  }
}

TEST_F(Main_window_test, shows_a_point_entered_before_the_first_tick) {
  click(viewer, {100, 120});
  // The fixture leaves the count at -1, so entering one point brings it to 0.
  ASSERT_EQ(change_count, 0) << "which is the count that a window starts with";
  EXPECT_EQ(xys(shown_points), Xys{xy(viewer.to_world<Point>({100, 120}))});
  EXPECT_TRUE(eventually([&] { return shows(picture(viewer), {100, 120}, rgb_green); }));
}

TEST_F(Main_window_test, enters_no_point_without_the_tool_or_in_a_navigation_mode) {
  click_button(window, "handtool");
  click(viewer, {100, 120});
  click_button(window, "nolayer");
  click_button(window, "deactivate layer");
  click(viewer, {100, 120});
  // One check covers both clicks, the one with handtool chosen and the one after the layer was
  // deactivated, because a point entered by either would still be in the list.
  EXPECT_TRUE(shown_points.empty());
}

TEST_F(Main_window_test, generating_adds_points_of_the_unit_disc_and_resets_the_view) {
  choose(window, "&Generate points");
  click_button(window, "Zoom in");
  // The second run has to add to the first, which makes 400 points in all, and to undo the zoom
  // made in between.
  choose(window, "&Generate points");

  ASSERT_EQ(shown_points.size(), 400U);
  EXPECT_NEAR(viewer.visible_y_max(), 1.1, 1e-9);
  EXPECT_FALSE(child<QToolButton>(window, "History Back").isEnabled());
  for (const Point& point : shown_points) EXPECT_LE(sq_distance(point, Point(0, 0)), 1);
  EXPECT_TRUE(eventually([&] {
    const QImage drawn = picture(viewer);
    return std::ranges::all_of(shown_points, [&](const Point& point) {
      return shows(drawn, viewer.to_pixel(point), rgb_green);
    });
  }));
}

TEST_F(Main_window_test, a_second_window_follows_the_points_and_keeps_its_own_view) {
  MyWindow& second = open_another_window();
  Qt_widget& other = viewer_of(second);
  EXPECT_EQ(second.windowTitle().toStdString(), "Layer");
  click_button(second, "Zoom out");
  // Taken after zooming out, so that the last check shows that neither the new point nor the
  // cleared list moved this view.
  const World_range range = other.view().visible;

  click(viewer, {100, 120});
  EXPECT_TRUE(eventually([&] { return shows_point(other, shown_points.at(0), rgb_green); }));
  choose(window, "&New");
  // The window that ran the command must be blank at once, while the other one may catch up later
  // and is polled.
  EXPECT_TRUE(is_blank(picture(viewer)));
  EXPECT_TRUE(eventually([&] { return is_blank(picture(other)); }));
  EXPECT_EQ(other.view().visible, range);
}

TEST_F(Main_window_test, a_window_closed_in_the_middle_of_a_gesture_is_released) {
  shown_points = {{0, 0}};
  for (const QString tool :
       {"iso_rectangle", "circle", "focus on region", "focus", "handtool", "move/delete tool"}) {
    // A QPointer turns null when its object is destroyed, so it can be asked about the window
    // after the window is gone.
    const QPointer second = &open_another_window();
    click_button(*second, tool);
    press(viewer_of(*second), {50, 50});
    // For this tool the press only picks the point at the origin; the menu command is what starts
    // the move.
    if (tool == "move/delete tool") choose(*second, "Move Point");
    move_to(viewer_of(*second), {90, 70});
    choose(*second, "&Close");
    finish_deletions();
    EXPECT_TRUE(second.isNull()) << tool.toStdString();
  }
}

TEST_F(Main_window_test, the_about_box_names_the_program) {
  EXPECT_TRUE(with_dialog([&] { choose(window, "&About"); },
                          [](QDialog& box) {
                            EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                                      "This is a demo for Vimbrel");
                            box.reject();
                          }));
}

TEST_F(Main_window_test, the_links_of_the_guide_lead_to_all_its_pages_and_nowhere_else) {
  choose(window, "How To");
  ASSERT_EQ(open_windows<Qt_help_window>().size(), 1);
  auto& browser = child<QTextBrowser>(*open_windows<Qt_help_window>().first());

  QStringList reached{browser.source().fileName()};
  // The list grows while it is walked, so the loop goes by index, and it ends once no page adds a
  // new name.
  for (qsizetype i = 0; i < reached.size(); ++i) {
    browser.setSource(reached[i]);
    EXPECT_FALSE(browser.documentTitle().isEmpty()) << reached[i].toStdString();
    for (const auto& link :
         QRegularExpression(R"(href="(\w+\.html))").globalMatch(browser.toHtml())) {
      // Pages may link to each other, and without this check they would be queued again and again.
      if (!reached.contains(link.captured(1))) reached << link.captured(1);
    }
  }
  // This fails both for a link to a page that does not exist and for a page that no link reaches.
  EXPECT_THAT(reached, testing::UnorderedElementsAreArray(QDir("help").entryList({"*.html"})));
}

}  // namespace
