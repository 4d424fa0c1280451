/*
 * Runs the built program as a process of its own on a private desktop and judges it by
 * screenshots, window titles, its output and its exit. The widgets of another process cannot be
 * asked for their places, so an unseen window of the same size in this process supplies them.
 * Input takes effect at some later time, so the tests poll for a visible result before going on to
 * steps that depend on it.
 */
#include <gtest/gtest.h>

#include "demo/main_window.h"
#include "tests/desktop/desktop.h"
#include "tests/support/pictures.h"
#include "tests/support/user.h"
#include "viewer/qt_widget.h"

using namespace ZORV;
using namespace support;

namespace {

/// Runs the built program. Pixels are those of its canvas.
class Program_test : public testing::Test {
 protected:
  Program_test() {
    // Lets `show` lay out the widgets without putting a window on the desktop, where it could be
    // taken for the program's.
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    twin.show();
    QApplication::processEvents();
    // Read after the events are handled, when the layout has given the canvas its place.
    canvas = child<Qt_widget>(twin).geometry();
  }

  void click_canvas(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
    desktop.click(window, canvas.topLeft() + pixel, button);
  }

  void click_tool(const QString& name) {
    const auto& button = child<QAbstractButton>(twin, name);
    desktop.click(window, button.mapTo(&twin, button.rect().center()));
  }

  bool comes_to_show(QPoint pixel, Rgb_color color) {
    return eventually([&] { return shows(desktop.screenshot(window, canvas), pixel, color); });
  }

  // Looks at the same rectangle in whichever window is given, so that window needs its canvas in
  // the same place as the twin.
  bool comes_to_show_any(WId in, Rgb_color color) {
    return eventually([&] { return !bounds(desktop.screenshot(in, canvas), color).isNull(); });
  }

  void expect_a_clean_end() {
    ASSERT_TRUE(eventually([&] { return program.state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // Lines already taken by `next_line` are not seen here, so this finds output that no test step
    // expected.
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
  }

  // The order of these members matters. The program needs the desktop's display, its window can be
  // found only once it runs, and the twin needs the QApplication that the desktop owns.
  // Destruction goes the other way round, so the server ends last.
  Desktop desktop;
  Process program{VIMBREL_PROGRAM};
  WId window = desktop.activate("Vimbrel");
  /// Never seen. It tells where the program's window has its buttons and its canvas.
  MyWindow twin{MyWindow::default_size, MyWindow::default_size};
  QRect canvas;
};

TEST_F(Program_test, serves_a_whole_visit) {
  const QPoint a(200, 150);
  const QPoint b(280, 220);
  const QPoint outside(400, 300);

  // Add points.
  for (const QPoint pixel : {a, b, outside}) click_canvas(pixel);
  // The point clicked last is the one to wait for: once it is drawn, the clicks before it have
  // been handled too.
  ASSERT_TRUE(comes_to_show(outside, rgb_green));

  // Search a rectangle.
  click_tool("iso_rectangle");
  // The rectangle from (150, 100) to (320, 260) holds `a` and `b`, but not `outside` at (400,
  // 300).
  click_canvas({150, 100});
  desktop.move_pointer(window, canvas.topLeft() + QPoint(320, 260));
  // This pixel lies on the left side of the band.
  ASSERT_TRUE(comes_to_show({150, 200}, rgb_magenta));
  click_canvas({320, 260});
  for (const char* line :
       {"construct tree with 3 points", "search", "search done. found 2 points"}) {
    EXPECT_EQ(program.next_line().toStdString(), line);
  }
  for (const QPoint pixel : {a, b, QPoint(150, 200)}) ASSERT_TRUE(comes_to_show(pixel, rgb_red));
  ASSERT_TRUE(comes_to_show(outside, rgb_green));

  // Search neighbours.
  desktop.press_keys({"ctrl+s"});
  ASSERT_TRUE(comes_to_show_any(window, rgb_yellow));

  // Move a point: the pointer jumps from where the menu opened to the point.
  const QPoint beside(30, 20);
  const QPoint dropped(100, 330);
  click_tool("move/delete tool");
  click_canvas(outside + beside, Qt::RightButton);
  ASSERT_TRUE(comes_to_show_any(window, rgb_magenta));
  // The pointer is still where the right click was, so taking off `beside` gives the place of the
  // point itself.
  const QPoint point_on_screen = desktop.pointer_on_screen() - beside;
  // Up enters the menu from its bottom, where the item for moving is, and Return chooses it.
  desktop.press_keys({"Up", "Return"});
  ASSERT_TRUE(eventually(
      [&] { return (desktop.pointer_on_screen() - point_on_screen).manhattanLength() <= 2; }));
  desktop.move_pointer(window, canvas.topLeft() + dropped);
  ASSERT_TRUE(comes_to_show(dropped, rgb_green));
  click_canvas(dropped);
  ASSERT_TRUE(comes_to_show(outside, rgb_white));

  // Zoom and go back. The first change of view is the first that the history knows.
  const QPoint center(canvas.width() / 2, canvas.height() / 2);
  click_tool("Zoom in");
  // Zooming in doubles the distances from the middle of the canvas: a point 50 pixels to the left
  // of it lands 100 pixels to the left.
  ASSERT_TRUE(comes_to_show(center + 2 * (a - center), rgb_green));
  click_tool("Zoom out");
  ASSERT_TRUE(comes_to_show(dropped, rgb_green));
  click_tool("History Back");
  ASSERT_TRUE(comes_to_show(center + 2 * (a - center), rgb_green));

  // Open a second window and the help.
  desktop.press_keys({"ctrl+w"});
  ASSERT_TRUE(comes_to_show_any(desktop.activate("Layer"), rgb_green));
  desktop.press_keys({"F1"});
  desktop.activate("Demo HowTo");

  // Cancel a print, and quit.
  desktop.activate("Vimbrel");
  desktop.press_keys({"ctrl+p"});
  desktop.activate("Print");
  desktop.press_keys({"Escape"});
  // The dialog must be gone before the main window can take the keyboard for the next keys.
  ASSERT_TRUE(eventually([&] { return !desktop.has_window("Print"); }));
  desktop.activate("Vimbrel");
  desktop.press_keys({"ctrl+q"});
  expect_a_clean_end();
}

// Closes the second window first, which the program must survive, and then the first one while a
// second window and the help are open, which must end it.
TEST_F(Program_test, ends_with_its_first_window_and_with_no_other) {
  desktop.press_keys({"ctrl+w"});
  desktop.activate("Layer");
  desktop.press_keys({"ctrl+x"});
  ASSERT_TRUE(eventually([&] { return !desktop.has_window("Layer"); }));

  // This throws if the program ended along with its second window.
  desktop.activate("Vimbrel");
  desktop.press_keys({"ctrl+w"});
  desktop.activate("Layer");
  desktop.press_keys({"F1"});
  desktop.activate("Demo HowTo");
  desktop.activate("Vimbrel");
  desktop.press_keys({"ctrl+x"});
  expect_a_clean_end();
}

}  // namespace
