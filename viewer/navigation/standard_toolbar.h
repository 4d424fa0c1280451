#pragma once

#include <QButtonGroup>
#include <QToolBar>

class QMainWindow;
class QToolButton;

namespace ZORV {

class Qt_widget;
class Qt_widget_history;

/// The navigation of one widget: history, zoom, a choice of one mode (none, zoom to a rectangle,
/// focus on a point, pan) and the display of coordinates. It owns the layers for these.
class Qt_widget_standard_toolbar : public QToolBar {
  Q_OBJECT

 public:
  /// Docks in `window` and gives `widget` a history; `widget` must be there while the toolbar is
  /// used. Without a window there is no status bar, and so no display of coordinates.
  Qt_widget_standard_toolbar(Qt_widget* widget, QMainWindow* window, const char* name = nullptr);

 public slots:
  void back();
  void forward();
  void clear_history();

 private slots:
  void zoomin();
  void zoomout();
  /// A second click on the mode that is on switches it off.
  void group_clicked(int id);

 private:
  void add_history_buttons();
  void add_zoom_buttons();
  void add_modes();
  void add_coordinates(QMainWindow* window);

  Qt_widget* target_widget;
  Qt_widget_history* view_history;
  QButtonGroup mode_group;
  QToolButton* no_layer_button = nullptr;
  int last_mode_id = 0;
};

}  // namespace ZORV
