#include "demo/application.h"

Application::~Application() {
  // Chosen first, since a window takes its menus along, and those are top-level widgets too.
  QWidgetList windows = topLevelWidgets();
  windows.removeIf([](const QWidget* window) {
    return window->parent() || !window->testAttribute(Qt::WA_DeleteOnClose);
  });
  qDeleteAll(windows);
}

bool Application::eventFilter(QObject* /*main_widget*/, QEvent* event) {
  if (event->type() == QEvent::Close) QCoreApplication::exit(0);
  return false;
}
