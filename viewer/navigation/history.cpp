/*
 * Keeps the ranges in a list with an iterator at the current one. The widget's signals drive it: a
 * change of range saves, others step back or forth, save or clear. A step applies the stored range
 * with saving disconnected, then redraws.
 */
#include "viewer/navigation/history.h"

#include "viewer/qt_widget.h"

namespace ZORV {

Qt_widget_history::Qt_widget_history(Qt_widget* widget, const char* name)
    : QObject(widget), watched_widget(widget) {
  setObjectName(name);
  watch_ranges();
  connect(widget, &Qt_widget::internal_back, this, &Qt_widget_history::backward);
  connect(widget, &Qt_widget::internal_forth, this, &Qt_widget_history::forward);
  connect(widget, &Qt_widget::internal_add_to_history, this, &Qt_widget_history::save);
  connect(widget, &Qt_widget::internal_clear_history, this, &Qt_widget_history::clear);
}

void Qt_widget_history::backward() {
  if (!at_first()) {
    --current_entry;
    restore_current();
  }
  emit forwardAvaillable(true);
  if (at_first()) emit backwardAvaillable(false);
}

void Qt_widget_history::forward() {
  if (!at_last()) {
    ++current_entry;
    restore_current();
  }
  emit backwardAvaillable(true);
  if (at_last()) emit forwardAvaillable(false);
}

void Qt_widget_history::save() {
  // With A, B, C stored and A current, saving D drops B and C and leaves A, D. The current entry
  // itself is never erased here, so its iterator stays valid.
  if (!at_last()) entries.erase(std::next(current_entry), entries.end());
  const auto [x_min, x_max, y_min, y_max] = watched_widget->view().visible;
  current_entry = entries.insert(entries.end(), {x_min, x_max, y_min, y_max});
  if (!at_first()) emit backwardAvaillable(true);
  emit forwardAvaillable(false);
}

void Qt_widget_history::clear() {
  entries.clear();
  // Clearing invalidates the iterator. The end equals begin() in an empty list, so at_first()
  // holds and backward() does not step.
  current_entry = entries.end();
  emit backwardAvaillable(false);
  emit forwardAvaillable(false);
}

void Qt_widget_history::restore_current() {
  // A step is no new entry.
  disconnect(watched_widget, &Qt_widget::rangesChanged, this, &Qt_widget_history::save);
  const auto [x_min, x_max, y_min, y_max] = *current_entry;
  watched_widget->set_visible_range(x_min, x_max, y_min, y_max);
  // Connected once for each disconnect; a second connection would save every range twice.
  watch_ranges();
  watched_widget->redraw();
}

void Qt_widget_history::watch_ranges() {
  connect(watched_widget, &Qt_widget::rangesChanged, this, &Qt_widget_history::save);
}

}  // namespace ZORV
