#pragma once

#include <QCursor>
#include <QWidget>

namespace ZORV {

/// A widget's cursor and focus policy, lent to a tool that listens to the keyboard as well.
class Input_loan {
 public:
  /// Shows `tool_cursor`, and lets a click give the widget the keyboard.
  void take(QWidget& widget, const QCursor& tool_cursor) {
    saved_focus_policy = widget.focusPolicy();
    saved_cursor = widget.cursor();
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.setCursor(tool_cursor);
  }

  void give_back(QWidget& widget) const {
    widget.setCursor(saved_cursor);
    widget.setFocusPolicy(saved_focus_policy);
  }

 private:
  QCursor saved_cursor;
  Qt::FocusPolicy saved_focus_policy = Qt::NoFocus;
};

}  // namespace ZORV
