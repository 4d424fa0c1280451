/*
 * Builds the help browser's window around a text view. The constructor sets up the view, opens the
 * home page, and then adds the menus and toolbar. Links, the location box and the navigation
 * commands all end in that view, and pathSelected() turns a typed or given page name into a URL it
 * can open. Printing passes the view's text on to print_pages().
 */
#include "viewer/help/help_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBrowser>

#include "viewer/help/page_printing.h"
#include "viewer/help/string_list_file.h"
#include "viewer/icons/help_back.xpm"
#include "viewer/icons/help_forward.xpm"
#include "viewer/icons/help_home.xpm"
#include "viewer/tool_buttons.h"

namespace ZORV {

Qt_help_window::Qt_help_window(const QString& home, const QString& path, QWidget* parent,
                               const char* name)
    : QMainWindow(parent), text_view(new QTextBrowser(this)) {
  setObjectName(name);
  // Closing deletes the window, so one that is going to be closed must have been created with
  // `new`.
  setAttribute(Qt::WA_DeleteOnClose);
  setContextMenuPolicy(Qt::NoContextMenu);  // Qt's would offer to hide the toolbar.
  setIconSize({16, 16});
  load_recent_pages();

  // Has to come before the home page is opened, because pathSelected() reads the first search
  // path.
  text_view->setSearchPaths({path});
  setCentralWidget(text_view);
  if (!home.isEmpty()) pathSelected(home);
  connect(text_view, &QTextBrowser::highlighted, statusBar(),
          [this](const QUrl& link) { statusBar()->showMessage(link.toString()); });

  add_file_menu();
  add_navigation(home);
  text_view->setFocus();
}

void Qt_help_window::print() {
  QPrinter printer(QPrinter::ScreenResolution);
  // Puts the origin at the corner of the paper, so print_pages() measures its margins from the
  // paper's edge.
  printer.setFullPage(true);
  if (QPrintDialog(&printer, this).exec() == QDialog::Accepted) print_pages(*text_view, printer);
}

void Qt_help_window::setBackwardAvailable(bool available) {
  go_menu->actions().at(back_item_id)->setEnabled(available);
}

void Qt_help_window::setForwardAvailable(bool available) {
  go_menu->actions().at(forward_item_id)->setEnabled(available);
}

void Qt_help_window::pathSelected(const QString& page) {
  // A page's links, and the way back to it, work only if it was opened by its full URL. What is not
  // in the search path is looked for beside the page that is shown.
  const QFileInfo file(QDir(text_view->searchPaths().first()), page.section('#', 0, 0));
  QUrl url(page);
  if (file.isFile()) {
    const QString anchor = url.fragment();
    url = QUrl::fromLocalFile(file.absoluteFilePath());
    // fromLocalFile() would take a "#" as part of the path, so the anchor is set aside and added
    // again here.
    url.setFragment(anchor);
  }
  text_view->setSource(text_view->source().resolved(url));
}

void Qt_help_window::histChosen(int id) {
  if (page_menu_map.contains(id)) pathSelected(page_menu_map.value(id));
}

void Qt_help_window::load_recent_pages() {
  constexpr int most_recent_pages = 20;
  recent_pages_ = read_last_strings(QDir::currentPath() + "/.history", most_recent_pages);
}

void Qt_help_window::add_file_menu() {
  auto* menu = new QMenu("&File", this);
  menu->addAction("&Print", Qt::CTRL | Qt::Key_P, this, &Qt_help_window::print);
  menu->addSeparator();
  menu->addAction("&Close", Qt::CTRL | Qt::Key_Q, this, &QWidget::close);
  menuBar()->addMenu(menu);
}

void Qt_help_window::add_navigation(const QString& home) {
  go_menu = new QMenu("&Go", this);
  menuBar()->addMenu(go_menu);
  QToolBar* toolbar = addToolBar("Toolbar");
  toolbar->setFloatable(false);  // Afloat it could be closed, and nothing would bring it back.

  // One row for each command, used for both its menu item and its button. Home is not tied to an
  // availability signal and needs no id, so its last two entries are null and the loop skips those
  // steps.
  const struct {
    QString label;
    QIcon icon;
    QKeySequence keys;
    void (QTextBrowser::*go)();
    void (QTextBrowser::*available)(bool);
    int* item_id;
  } moves[] = {
      {"Backward", xpm_icon(help_back_xpm), Qt::CTRL | Qt::Key_Left, &QTextBrowser::backward,
       &QTextBrowser::backwardAvailable, &back_item_id},
      {"Forward", xpm_icon(help_forward_xpm), Qt::CTRL | Qt::Key_Right, &QTextBrowser::forward,
       &QTextBrowser::forwardAvailable, &forward_item_id},
      {"Home", xpm_icon(help_home_xpm), {}, &QTextBrowser::home, nullptr, nullptr},
  };
  for (const auto& [label, icon, keys, go, available, item_id] : moves) {
    // The number of items before the insertion is the new item's index: 0 for Backward and 1 for
    // Forward. Putting an item ahead of them later would make the stored ids wrong.
    if (item_id) *item_id = static_cast<int>(go_menu->actions().size());
    go_menu->addAction(icon, "&" + label, keys, text_view, go);
    QToolButton* button = add_tool_button(*toolbar, label, label, icon);
    connect(button, &QToolButton::clicked, text_view, go);
    if (available) {
      connect(text_view, available, button, &QToolButton::setEnabled);
      // The signal reports later changes, so the button needs its starting state set here.
      button->setEnabled(false);
    }
  }
  toolbar->addSeparator();

  location_box = new QComboBox(toolbar);
  location_box->setEditable(true);
  location_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  location_box->addItem(home);
  // This signal comes from the user's choice and not from changes made in code, so adding `home`
  // does not open it a second time.
  connect(location_box, &QComboBox::textActivated, this, &Qt_help_window::pathSelected);
  toolbar->addWidget(location_box);
}

}  // namespace ZORV
