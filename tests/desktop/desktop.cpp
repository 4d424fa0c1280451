/*
 * Sets up a private X server with a window manager, makes this process its client, and works the
 * windows on it by running xdotool. The environment has to be set before the children start, and
 * the server has to name its display before the window manager and the application can connect.
 * Failures are thrown as exceptions, but an xdotool command that ends badly can also be reported
 * as an empty result, which lets callers poll.
 */
#include "tests/desktop/desktop.h"

#include <sys/prctl.h>

#include <QCursor>
#include <QScreen>
#include <csignal>
#include <stdexcept>

#include "tests/support/user.h"

namespace {

[[noreturn]] void fail(const QString& what) {
  throw std::runtime_error("failed: " + what.toStdString());
}

void require(bool condition, const QString& what) {
  if (!condition) fail(what);
}

/// Its output, or nothing if it fails.
std::optional<QString> try_xdotool(const QStringList& arguments) {
  Process xdotool("xdotool", arguments);
  if (!xdotool.waitForFinished() || xdotool.exitCode() != 0) return std::nullopt;
  return xdotool.readAllStandardOutput().trimmed();
}

void xdotool(const QStringList& arguments) {
  require(try_xdotool(arguments).has_value(), "xdotool " + arguments.join(' '));
}

std::optional<QString> find_window(const QString& title) {
  // The title is matched as a regular expression, and the anchors keep it from matching a part of
  // a longer title.
  return try_xdotool({"search", "--onlyvisible", "--limit", "1", "--name", '^' + title + '$'});
}

}  // namespace

Process::Process(const QString& program, const QStringList& arguments) {
  // Runs in the child just before the program is executed, so it has to be set before `start`. The
  // kernel then ends the child when its parent dies, even in a crash that runs no destructors.
  setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  start(program, arguments);
  require(waitForStarted(), "starting " + program);
}

Process::~Process() {
  // Asks the child to end in its own way; the destructor of QProcess would kill it.
  terminate();
  waitForFinished();
}

QString Process::next_line() {
  while (!canReadLine()) {
    // A line may arrive in pieces, so the loop goes on until its end is there. No more output,
    // through a timeout or the end of the process, is a failure.
    if (!waitForReadyRead()) fail("a line from " + program() + '\n' + readAllStandardError());
  }
  return readLine().chopped(1);
}

Desktop::Desktop() {
  // Nothing of the real desktop may show through.
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    qputenv(name, home.path().toLocal8Bit());
  }
  for (const char* name : {"SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "QT_SCALE_FACTOR"}) {
    qunsetenv(name);
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("LC_ALL", "C.UTF-8");

  // With `-displayfd 1` the server picks a free display itself and writes its number to standard
  // output. Waiting for that line also waits for the server: a line "5" makes DISPLAY ":5".
  server.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1600x1200x24", "-dpi",
                                     "96", "-noreset"});
  qputenv("DISPLAY", ':' + server->next_line().toLocal8Bit());

  // Without mouse bindings it holds back no click, which the next key could then overtake.
  QFile settings(home.filePath("openbox.xml"));
  require(settings.open(QIODevice::WriteOnly), "writing " + settings.fileName());
  settings.write("<openbox_config><mouse/></openbox_config>");
  settings.close();
  // The startup command runs once the window manager is up, so its "ready" is the sign to go on.
  window_manager.emplace(
      "openbox", QStringList{"--config-file", settings.fileName(), "--startup", "echo ready"});
  while (window_manager->next_line() != "ready") continue;

  // QApplication keeps referring to argc and argv, so they have to outlive this constructor.
  static int argc = 1;
  static char name[] = "desktop_tests";
  static char* argv[] = {name, nullptr};
  application.emplace(argc, argv);
}

WId Desktop::activate(const QString& title) {
  std::optional<QString> window;
  // Searches anew at each try, as the window may not be there yet. Asking for activation is not
  // enough: the window counts only once the focused one has the same id.
  const auto has_the_keyboard = [&] {
    window = find_window(title);
    return window && try_xdotool({"windowactivate", *window, "getwindowfocus"}) == window;
  };
  require(support::eventually(has_the_keyboard), "activating " + title);
  return window->toULongLong();
}

bool Desktop::has_window(const QString& title) { return find_window(title).has_value(); }

void Desktop::move_pointer(WId window, QPoint position) {
  xdotool({"mousemove", "--window", QString::number(window), QString::number(position.x()),
           QString::number(position.y())});
}

void Desktop::click(WId window, QPoint position, Qt::MouseButton button) {
  move_pointer(window, position);
  // X numbers the left button 1 and the right one 3. Any button but the left is sent as the right
  // one.
  xdotool({"click", button == Qt::LeftButton ? "1" : "3"});
}

void Desktop::press_keys(const QStringList& keys) { xdotool(QStringList{"key"} + keys); }

QPoint Desktop::pointer_on_screen() { return QCursor::pos(); }

QImage Desktop::screenshot(WId window, const QRect& area) {
  return QApplication::primaryScreen()->grabWindow(window).toImage().copy(area);
}
