#pragma once

#include <QMainWindow>
#include <QMap>
#include <QStringList>

class QComboBox;
class QTextBrowser;

namespace ZORV {

/// A browser for HTML pages, with menus, a toolbar and printing. It deletes itself when closed.
class Qt_help_window : public QMainWindow {
  Q_OBJECT

 public:
  /// Shows the page `home`, unless that is empty. Relative page names are looked up in `path`.
  Qt_help_window(const QString& home, const QString& path, QWidget* parent = nullptr,
                 const char* name = nullptr);

  /// The last 20 entries that ".history" in the current directory held when the window was made.
  const QStringList& recent_pages() const { return recent_pages_; }

 public slots:
  void print();

 private slots:
  /// These two enable the items of the Go menu. Nothing is connected to them, so those stay
  /// enabled.
  void setBackwardAvailable(bool available);
  void setForwardAvailable(bool available);
  void pathSelected(const QString& page);
  /// Shows the page that `page_menu_map` has for a menu item, if it has one.
  void histChosen(int id);

 private:
  void load_recent_pages();
  void add_file_menu();
  void add_navigation(const QString& home);

  QTextBrowser* text_view;
  QComboBox* location_box = nullptr;
  QMenu* go_menu = nullptr;
  int back_item_id = 0;  // An item's id is its place in its menu.
  int forward_item_id = 0;
  QStringList recent_pages_;
  QMap<int, QString> page_menu_map;
};

}  // namespace ZORV
