/*
 * Opens the first window and runs the event loop until that window closes.
 */
#include "demo/application.h"
#include "demo/icons/window_icon.xpm"
#include "demo/main_window.h"
#include "demo/shared_state.h"

int main(int argc, char** argv) {
  Application application(argc, argv);
  // Declared after the application, so that it is destroyed before it, as Qt requires of widgets.
  MyWindow window(MyWindow::default_size, MyWindow::default_size);
  application.set_main_widget(&window);
  window.setWindowTitle(demo_title);
  window.setMouseTracking(true);
  window.setWindowIcon(QPixmap(window_icon_xpm));
  window.show();
  change_count = -1;
  return Application::exec();
}
