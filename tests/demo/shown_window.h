#pragma once

#include <gmock/gmock.h>

#include <QToolButton>

#include "demo/main_window.h"
#include "demo/shared_state.h"
#include "tests/support/console.h"
#include "tests/support/pictures.h"
#include "tests/support/points.h"
#include "tests/support/user.h"
#include "viewer/qt_widget.h"

namespace support {

inline ZORV::Qt_widget& viewer_of(const MyWindow& window) { return child<ZORV::Qt_widget>(window); }

/// Those of both toolbars, without the overflow arrows that Qt gives them.
inline QList<QToolButton*> tool_buttons_of(const MyWindow& window) {
  QList<QToolButton*> buttons = window.findChildren<QToolButton*>();
  buttons.removeIf([](const QToolButton* button) { return button->toolTip().isEmpty(); });
  return buttons;
}

inline bool shows_point(ZORV::Qt_widget& viewer, const ZORV::Point& point, ZORV::Rgb_color color) {
  return shows(picture(viewer), viewer.to_pixel(point), color);
}

/// The program as it is just after the start: one window and no points.
class Shown_window : public testing::Test {
 protected:
  Shown_window() {
    shown_points.clear();
    change_count = -1;  // Before any event is handled, as in `main`.
    show(window);
  }

  ~Shown_window() override {
    QApplication::closeAllWindows();
    finish_deletions();
  }

  MyWindow& open_another_window() {
    QList<MyWindow*> before = open_windows<MyWindow>();
    choose(window, "New &Window");
    QList<MyWindow*> added = open_windows<MyWindow>();
    added.removeIf([&](MyWindow* open) { return before.contains(open); });
    if (added.size() != 1) throw std::runtime_error("not exactly one window was opened");
    show(*added.first());
    return *added.first();
  }

  Captured_console console;
  MyWindow window{MyWindow::default_size, MyWindow::default_size};
  ZORV::Qt_widget& viewer = viewer_of(window);
};

}  // namespace support
