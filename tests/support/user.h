#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <functional>
#include <stdexcept>

// What a user does to widgets, sent to them as events.

namespace support {

void show(QWidget& window);

void press(QWidget& widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void release(QWidget& widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
void click(QWidget& widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
/// With no button held, only a widget that tracks the mouse gets this.
void move_to(QWidget& widget, QPoint pixel, Qt::MouseButtons held = {});
void drag(QWidget& widget, QPoint from, QPoint to);
void leave(QWidget& widget);
void type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Throws if there is none.
template <class Child>
Child& child(const QObject& parent, const QString& name = {}) {
  if (auto* found = parent.findChild<Child*>(name)) return *found;
  throw std::runtime_error("no such child: " + name.toStdString());
}

void click_button(QAbstractButton& button);
void click_button(const QWidget& window, const QString& name);
/// Triggers the menu item with that text, and throws if there is none.
void choose(const QWidget& window, const QString& item);

/// Runs `command`, which opens a modal dialog, and has `answer` close that. Returns whether a
/// dialog came.
bool with_dialog(const std::function<void()>& command, const std::function<void(QDialog&)>& answer);

/// Handles events until `condition` holds. False if it still does not after half a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The open windows of that class.
template <class Window>
QList<Window*> open_windows() {
  QList<Window*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
      windows << window;
  }
  return windows;
}

/// Carries out the deletions that closed windows have asked for.
void finish_deletions();

}  // namespace support
