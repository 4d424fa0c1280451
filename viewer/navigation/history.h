#pragma once

#include <QObject>
#include <list>

namespace ZORV {

class Qt_widget;

/// A range that a widget has shown.
struct History_atom {
  double visible_x_min;
  double visible_x_max;
  double visible_y_min;
  double visible_y_max;
};

/// The ranges that a widget has shown, with steps back and forth through them. It saves every
/// range that the widget announces, and is that widget's child.
class Qt_widget_history : public QObject {
  Q_OBJECT

 public:
  explicit Qt_widget_history(Qt_widget* widget, const char* name = nullptr);

 public slots:
  /// At either end a step goes nowhere, and still reports the opposite step as available.
  void backward();
  void forward();
  /// Drops the steps forward and appends the widget's range, even if it equals the last.
  void save();
  void clear();

 signals:
  void backwardAvaillable(bool available);
  void forwardAvaillable(bool available);

 private:
  void restore_current();
  void watch_ranges();
  bool at_first() const { return current_entry == entries.begin(); }
  bool at_last() const { return entries.empty() || std::next(current_entry) == entries.end(); }

  std::list<History_atom> entries;
  std::list<History_atom>::iterator current_entry = entries.end();  ///< The end only when empty.
  Qt_widget* watched_widget;
};

}  // namespace ZORV
