/*
 * Plays the user by building Qt events and sending them straight to a widget, so each call returns
 * after the widget has handled its event. The mouse functions share one sender, and the larger
 * gestures are made of the smaller ones. Functions that depend on the event loop, such as waiting
 * for a window or answering a dialog, let Qt run it meanwhile.
 */
#include "tests/support/user.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

namespace support {
namespace {

void send_mouse(QWidget& widget, QEvent::Type type, QPoint pixel, Qt::MouseButton button,
                Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, pixel, widget.mapToGlobal(pixel), button, held, modifiers);
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

void show(QWidget& window) {
  window.show();
  // A failed assertion leaves just this function, and the calling test goes on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void press(QWidget& widget, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  send_mouse(widget, QEvent::MouseButtonPress, pixel, button, button, modifiers);
}

void release(QWidget& widget, QPoint pixel, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers) {
  // Qt counts the buttons still down after the event, so a release reports none, while a press
  // includes its own button.
  send_mouse(widget, QEvent::MouseButtonRelease, pixel, button, {}, modifiers);
}

void click(QWidget& widget, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  press(widget, pixel, button, modifiers);
  release(widget, pixel, button, modifiers);
}

void move_to(QWidget& widget, QPoint pixel, Qt::MouseButtons held) {
  send_mouse(widget, QEvent::MouseMove, pixel, Qt::NoButton, held, {});
}

void drag(QWidget& widget, QPoint from, QPoint to) {
  press(widget, from);
  move_to(widget, to, Qt::LeftButton);
  release(widget, to);
}

void leave(QWidget& widget) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(&widget, &event);
}

void type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(&widget, &event);
  }
}

void click_button(QAbstractButton& button) { click(button, button.rect().center()); }

void click_button(const QWidget& window, const QString& name) {
  click_button(child<QAbstractButton>(window, name));
}

void choose(const QWidget& window, const QString& item) {
  // Searches at any depth and takes the first match. The text must be equal in full, with the
  // ampersand of its shortcut, as in "&Close".
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == item) return action->trigger();
  }
  throw std::runtime_error("no such menu item: " + item.toStdString());
}

bool with_dialog(const std::function<void()>& command,
                 const std::function<void(QDialog&)>& answer) {
  bool came = false;
  QTimer watch;
  // `command` blocks while its dialog is open, but the event loop of that dialog still fires this
  // timer. As the timer repeats, a dialog that is not up at the first tick is caught at a later
  // one.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      came = true;
      answer(*dialog);
    }
  });
  watch.start(0);
  command();
  return came;
}

bool eventually(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 30'000);
}

// Deferred deletions are asked for by type because Qt otherwise holds them back until control
// returns to a suitable event loop. The null receiver means all objects.
void finish_deletions() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace support
