/*
 * Works the toolbar as a user would, with clicks, drags and pointer moves, and checks the visible
 * range, the active layers, the cursor and the status bar. The toolbar sits in a main window of
 * its own while the pointer acts on the fixture's widget, so buttons are looked up in `window` and
 * gestures go to `widget`. The expected ranges follow from the starting scale of 64 pixels to the
 * unit.
 */
#include "viewer/navigation/standard_toolbar.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <set>

#include "tests/viewer/shown_widget.h"

using namespace ZORV;
using namespace support;

namespace {

class Standard_toolbar_test : public Shown_widget {
 protected:
  Standard_toolbar_test() {
    new Qt_widget_standard_toolbar(&widget, &window);
    show(window);
  }

  QAbstractButton& button(const QString& name) { return child<QAbstractButton>(window, name); }

  // Keeps the order in which the widget holds its layers, and the expected strings in the mode
  // test rely on it.
  QStringList active_layers() const {
    QStringList names;
    for (const auto& layer : widget.standard_layers()) {
      if (layer->layer_active) names << layer->objectName();
    }
    return names;
  }

  // Being a member of the derived class, it is destroyed before the base's widget.
  QMainWindow window;
};

TEST_F(Standard_toolbar_test, zooms_and_steps_through_the_history) {
  EXPECT_FALSE(button("History Back").isEnabled());
  click_button(window, "Zoom in");
  EXPECT_EQ(visible(), (World_range{-1, 1, -1, 1}));
  click_button(window, "Zoom out");
  EXPECT_EQ(visible(), start_range);
  EXPECT_FALSE(button("History Forward").isEnabled());

  // The two zooms leave two entries, and the range from before the first is not among them, so a
  // single step back reaches the oldest.
  click_button(window, "History Back");
  EXPECT_EQ(visible(), (World_range{-1, 1, -1, 1}));
  EXPECT_FALSE(button("History Back").isEnabled());
  click_button(window, "History Forward");
  EXPECT_EQ(visible(), start_range);
}

TEST_F(Standard_toolbar_test, one_mode_is_on_and_a_second_click_switches_it_off) {
  // Each row gives the button to click, the button that must then be checked, and the layers that
  // must be active. The third row clicks a mode that is already on, which falls back to "nolayer".
  const struct {
    const char* clicked;
    const char* checked;
    const char* layers;
  } steps[] = {
      {"focus", "focus", "focuslayer showcoordlayer"},
      {"handtool", "handtool", "handtoollayer showcoordlayer"},
      {"handtool", "nolayer", "showcoordlayer"},
      {"handtool", "handtool", "handtoollayer showcoordlayer"},
      {"focus on region", "focus on region", "zoomrectlayer showcoordlayer"},
      {"nolayer", "nolayer", "showcoordlayer"},
      {"nolayer", "nolayer", "showcoordlayer"},
  };
  // An unusual cursor is set before any mode is, so that the end of the test can tell whether the
  // modes put it back.
  widget.setCursor(Qt::WaitCursor);
  for (const auto& [clicked, checked, layers] : steps) {
    click_button(window, clicked);
    EXPECT_TRUE(button(checked).isChecked()) << clicked;
    EXPECT_EQ(active_layers().join(' ').toStdString(), layers);
  }
  EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(widget.standard_layer_consumes_events());
}

TEST_F(Standard_toolbar_test, zooms_to_a_dragged_rectangle_once_it_has_an_area) {
  click_button(window, "focus on region");
  // This drag has height but no width, so it must not zoom. Its first corner, (1, 0) in the world,
  // stays, and the click at (0, 1) completes the rectangle.
  drag(widget, {192, 128}, {192, 64});
  EXPECT_EQ(visible(), start_range);
  click(widget, {128, 64});
  EXPECT_EQ(visible(), (World_range{0, 1, 0, 1}));
  EXPECT_TRUE(is_blank(picture(widget)));
}

TEST_F(Standard_toolbar_test, focuses_on_a_click_under_a_cursor_of_three_frames) {
  click_button(window, "focus");
  // With Shift held the click must be ignored. The plain one at (192, 64) is (1, 1) in the world
  // and becomes the centre.
  click(widget, {0, 0}, Qt::LeftButton, Qt::ShiftModifier);
  click(widget, {192, 64});
  EXPECT_EQ(visible(), (World_range{-1, 3, -1, 3}));

  std::set<qint64> frames;
  EXPECT_TRUE(eventually([&] {
    if (widget.cursor().shape() == Qt::BitmapCursor)
      frames.insert(widget.cursor().pixmap().cacheKey());
    return frames.size() == 3;
  }));
}

TEST_F(Standard_toolbar_test, pans_the_scene_with_the_pointer) {
  click_button(window, "handtool");
  const QSignalSpy changes(&widget, &Qt_widget::rangesChanged);
  // The pointer goes 64 pixels right and 128 down. The scene follows it, so the range moves by -1
  // in x and +2 in y.
  drag(widget, {64, 64}, {128, 192});
  EXPECT_EQ(visible(), (World_range{-3, 1, 0, 4}));
  click(widget, {5, 5});
  EXPECT_EQ(changes.size(), 2) << "a click alone is a pan too";
}

TEST_F(Standard_toolbar_test, labels_a_pan_in_crisp_letters_and_leaves_the_font_alone) {
  const QFont font = widget.current_painter().font();
  // Taken before the pan and then labelled by a separate painter, so the comparison covers the
  // whole picture.
  QImage expected = picture(widget);
  {
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&expected);
    painter.setFont(crisp);
    painter.setPen(Qt::magenta);
    painter.drawText(-2, 64, " dx=            1.000000, dy=            0.000000");
  }

  click_button(window, "handtool");
  press(widget, {-66, 64});  // The line stays out of sight.
  // From -66 to -2 is 64 pixels, which the label gives as dx=1.
  move_to(widget, {-2, 64});
  EXPECT_TRUE(picture(widget) == expected);
  EXPECT_EQ(widget.current_painter().font(), font);
}

TEST_F(Standard_toolbar_test, shows_the_pointers_coordinates_until_switched_off) {
  // Pixel (1, 32) is (1 - 128) / 64 = -1.984375 and (128 - 32) / 64 = 1.5.
  move_to(widget, {1, 32});
  EXPECT_EQ(window.statusBar()->currentMessage().toStdString(),
            "x=-1.984375            y=1.5                 ");
  click_button(window, "mouse");
  move_to(widget, {2, 2});
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

}  // namespace
