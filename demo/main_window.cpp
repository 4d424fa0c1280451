/*
 * Builds the demo's window and carries out its menu commands. The constructor puts the viewer in
 * the centre, adds menus and toolbars, and connects the viewer's finished input to
 * `get_new_object`. Commands that alter the shared points leave the drawing to `timer_done`, which
 * runs in each window and compares the shared `change_count` with the window's own `drawn_count`.
 */
#include "demo/main_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <functional>
#include <iterator>
#include <vector>

#include "demo/shared_state.h"
#include "demo/tools_toolbar.h"
#include "geometry/point_sources.h"
#include "viewer/drawing_stream.h"
#include "viewer/help/help_window.h"
#include "viewer/navigation/standard_toolbar.h"

namespace {

// This bounds how long a change stays unseen while the event loop is free to run.
constexpr std::chrono::milliseconds tick_interval(200);
constexpr int points_per_generation = 200;

}  // namespace

// The viewer is made first, since the toolbars, the menu commands and the layer all work on it.
MyWindow::MyWindow(int width, int height) : viewer(new ZORV::Qt_widget(this)) {
  setCentralWidget(viewer);

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &MyWindow::timer_done);
  timer->start(tick_interval);

  add_menus();
  setIconSize({16, 16});                    // So that both toolbars fit in one row.
  setContextMenuPolicy(Qt::NoContextMenu);  // Qt's would offer to hide them.
  standard_bar = new ZORV::Qt_widget_standard_toolbar(viewer, this, "ST");
  tools_bar = new Tools_toolbar(viewer, this, &shown_points);

  *viewer << ZORV::Pen_width{2} << ZORV::Canvas_color{ZORV::rgb_white};
  resize(width, height);
  viewer->set_visible_range(-1, 1, -1, 1);
  viewer->setMouseTracking(true);
  connect(viewer, &ZORV::Qt_widget::new_zorv_object, this, &MyWindow::get_new_object);
  viewer->add_layer(&points_layer);
}

// The menus are laid out as a table, and the loop at the end turns each row into an action. A new
// command needs just a row here.
void MyWindow::add_menus() {
  struct Item {
    const char* text = nullptr;
    const char* keys = nullptr;
    std::function<void()> command = nullptr;
  };
  // An item without a command stands for a dividing line, which is how the loop below recognises
  // it.
  const Item separator;
  const struct {
    const char* title;
    std::vector<Item> items;
  } menus[] = {
      {"&File",
       {{"&New", "Ctrl+N", [this] { new_instance(); }},
        {"New &Window", "Ctrl+W", [this] { new_window(); }},
        separator,
        {"Print", "Ctrl+P", [this] { viewer->print_to_ps(); }},
        separator,
        {"&Close", "Ctrl+X", [this] { close(); }},
        {"&Quit", "Ctrl+Q", QApplication::closeAllWindows}}},
      {"&Draw", {{"&Generate points", "Ctrl+G", [this] { gen_points(); }}}},
      {"&Computation", {{"&Neighbour Search", "Ctrl+S", [this] { n_search(); }}}},
      {"&Help",
       {{"How To", "F1", [this] { howto(); }},
        separator,
        {"&About", "Ctrl+A", [this] { about(); }},
        {"About &Qt", "", [this] { aboutQt(); }}}},
  };

  for (const auto& [title, items] : menus) {
    auto* menu = new QMenu(title, this);
    menuBar()->addMenu(menu);
    for (const auto& [text, keys, command] : items) {
      if (command) {
        // Empty key text, as for "About Qt", gives an action without a shortcut. Passing `this` as
        // the context ties the connection to the window's lifetime.
        menu->addAction(text, QKeySequence(keys), this, command);
      } else {
        menu->addSeparator();
      }
    }
  }
}

void MyWindow::new_instance() {
  const ZORV::Held_output held(*viewer);
  // The list is shared, so the points vanish from the other windows too, each at its own tick,
  // while those keep their range and history.
  shown_points.clear();
  reset_view();
  ++change_count;
}

void MyWindow::about() { QMessageBox::about(this, demo_title, "This is a demo for Vimbrel"); }

void MyWindow::aboutQt() { QMessageBox::aboutQt(this, demo_title); }

void MyWindow::howto() {
  auto* help = new ZORV::Qt_help_window("help/index.html", ".", nullptr, "help viewer");
  help->resize(400, 400);
  help->setWindowTitle("Demo HowTo");
  help->show();
}

void MyWindow::new_window() {
  // No pointer is kept: the window deletes itself on closing, and the application's destructor
  // destroys those still open.
  auto* window = new MyWindow(default_size, default_size);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle("Layer");
  window->reset_view();
  window->show();
  ++change_count;
}

void MyWindow::timer_done() {
  // Several changes between two ticks cost one redraw: if the window has drawn 4 and three
  // commands raise the count to 7, the next tick draws once and stores 7.
  if (drawn_count == change_count && !first_tick) return;
  viewer->redraw();
  drawn_count = change_count;
  first_tick = false;
}

void MyWindow::gen_points() {
  reset_view();
  const ZORV::Disc_point_source source(1.0, &ZORV::default_random_source);
  // Appends to the points that are there, so two calls on an empty list leave 400.
  take_n(source, points_per_generation, std::back_inserter(shown_points));
  ++change_count;
}

void MyWindow::reset_view() {
  viewer->request_history_clear();
  // The disc spans -1 to 1, which leaves a margin of 0.1 on each side.
  viewer->set_visible_range(-1.1, 1.1, -1.1, 1.1);
}
