#pragma once

#include <QMainWindow>

#include "demo/points_layer.h"
#include "geometry/object.h"

class Tools_toolbar;

namespace ZORV {
class Qt_widget_standard_toolbar;
}

/// A view of `shown_points`, with the menus and toolbars that change and search them.
///
/// A command that adds or clears points does not draw them: it raises `change_count`, and every
/// window notices at its next tick. A search draws its answer in its own window, over the points,
/// where it stays until the next redraw.
class MyWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int default_size = 500;

  MyWindow(int width, int height);

 public slots:
  /// Removes all points, and resets this window's range and history.
  void new_instance();

 private slots:
  /// Stores a point, or answers a rectangle or a circle with the points inside it.
  void get_new_object(ZORV::Object object);
  void about();
  void aboutQt();
  void howto();
  void new_window();
  void timer_done();
  void gen_points();
  /// Joins random query points to their nearest neighbours.
  void n_search();

 private:
  void add_menus();
  /// Shows the unit disc with a margin, as the only entry of the history.
  void reset_view();

  ZORV::Qt_widget* viewer;
  ZORV::Qt_widget_standard_toolbar* standard_bar;
  Tools_toolbar* tools_bar;
  int drawn_count = 0;     ///< The `change_count` of the last tick.
  bool first_tick = true;  ///< That one always redraws: the two counts may agree by chance.
  Qt_layer_show_ch points_layer;
};
