#pragma once

#include <QApplication>
#include <QWidget>

/// An application that ends with one particular window, whatever others are open.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  /// Destroys the windows that are still open and would have deleted themselves on closing.
  ~Application() override;

  /// Closing `window` will end the event loop with status 0.
  void set_main_widget(QWidget* window) { window->installEventFilter(this); }

 private:
  bool eventFilter(QObject* main_widget, QEvent* event) override;
};
