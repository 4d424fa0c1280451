#pragma once

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

/// A child process that ends with this object, or with the test if that crashes.
class Process : public QProcess {
 public:
  Process(const QString& program, const QStringList& arguments = {});
  ~Process() override;

  /// The next line of its standard output, without the line end. Throws if none comes.
  QString next_line();
};

/// An X server of its own with a window manager. This process, and every one that it starts
/// meanwhile, is its client. What fails or never happens throws.
class Desktop {
 public:
  Desktop();

  /// Waits for a window with that title to be on the screen, and gives it the keyboard.
  WId activate(const QString& title);
  bool has_window(const QString& title);

  /// Positions count from the corner of the window's contents.
  void move_pointer(WId window, QPoint position);
  void click(WId window, QPoint position, Qt::MouseButton button = Qt::LeftButton);
  /// In X's names, such as "ctrl+g".
  void press_keys(const QStringList& keys);

  QPoint pointer_on_screen();
  QImage screenshot(WId window, const QRect& area);

 private:
  QTemporaryDir home;
  std::optional<Process> server;
  std::optional<Process> window_manager;
  std::optional<QApplication> application;
};
