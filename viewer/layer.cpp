/*
 * Switches layers on and off. Binding and toggling both end in activate() or deactivate(), which
 * change the flag, run the hook and emit.
 */
#include "viewer/layer.h"

#include "viewer/qt_widget.h"

namespace ZORV {

Qt_widget_layer::Qt_widget_layer(QObject* parent, const char* name) : QObject(parent) {
  setObjectName(name);
}

void Qt_widget_layer::bind(Qt_widget* widget) {
  owner = widget;
  was_bound = true;
  activate();
}

bool Qt_widget_layer::event(QEvent* event) {
  QObject::event(event);
  return true;
}

void Qt_widget_layer::stateChanged(int state) {
  if (state == Qt::Checked) activate();
  if (state == Qt::Unchecked) deactivate();
}

bool Qt_widget_layer::activate() {
  if (layer_active) return false;
  // Set before the hook and the signal, so that a nested activate() from either returns false.
  layer_active = true;
  if (!has_lost_owner()) on_activation();
  emit activated(this);
  return true;
}

bool Qt_widget_layer::deactivate() {
  if (!layer_active) return false;
  layer_active = false;
  if (!has_lost_owner()) on_deactivation();
  emit deactivated(this);
  return true;
}

}  // namespace ZORV
