#include <QEnterEvent>
#include <algorithm>

#include "viewer/qt_widget.h"

namespace ZORV {
namespace {

bool is_active(const Qt_widget_layer* layer) { return layer && layer->layer_active; }

/// Calls `hook` on each layer of `widget`'s `list` that is active when its turn comes. A hook may
/// switch, add or destroy layers, and an event's hook even the widget.
void for_each_active(const QPointer<Qt_widget>& widget, const Qt_widget::Layer_list& list,
                     auto hook, auto... arguments) {
  for (std::size_t i = 0; widget && i < list.size(); ++i) {
    if (Qt_widget_layer* layer = list[i]; is_active(layer)) (layer->*hook)(arguments...);
  }
}

/// These are orders to one particular QObject. A layer that was handed one would delete itself,
/// make the widget's queued call, run its own timer or change threads.
bool is_for_receiver_alone(const QEvent& event) {
  return event.type() == QEvent::DeferredDelete || event.type() == QEvent::MetaCall ||
         event.type() == QEvent::Timer || event.type() == QEvent::ThreadChange;
}

}  // namespace

void Qt_widget::add_layer(Qt_widget_layer* layer) {
  layers_.emplace_back(layer);
  layer->bind(this);
}

void Qt_widget::add_standard_layer(Qt_widget_layer* layer) {
  standard_layers_.emplace_back(layer);
  layer->bind(this);
  layer->consumes_events = true;
}

bool Qt_widget::any_standard_layer_active() const {
  return std::ranges::any_of(standard_layers_, is_active);
}

bool Qt_widget::standard_layer_consumes_events() const {
  return std::ranges::any_of(standard_layers_, [](const Qt_widget_layer* layer) {
    return is_active(layer) && layer->consumes_events;
  });
}

void Qt_widget::draw_scene(bool with_standard_layers) {
  emit redraw_on_back();
  for_each_active(this, layers_, &Qt_widget_layer::draw);
  if (with_standard_layers) for_each_active(this, standard_layers_, &Qt_widget_layer::draw);
  emit custom_redraw();
  emit redraw_on_front();
}

template <class Hook, class Event>
void Qt_widget::pass_to_layers(Hook hook, Event* event) {
  const QPointer self(this);
  if (!standard_layer_consumes_events()) for_each_active(self, layers_, hook, event);
  if (self) for_each_active(self, standard_layers_, hook, event);
}

template <class Event>
void Qt_widget::dispatch(void (Qt_widget::*signal)(Event*), void (Qt_widget_layer::*hook)(Event*),
                         Event* event) {
  const QPointer self(this);
  emit(this->*signal)(event);
  if (self) pass_to_layers(hook, event);
}

bool Qt_widget::event(QEvent* event) {
  const QPointer self(this);  // Handling the event may delete the widget.
  emit s_event(event);
  if (self) QWidget::event(event);
  if (self && !is_for_receiver_alone(*event)) pass_to_layers(&Qt_widget_layer::event, event);
  return true;
}

void Qt_widget::mousePressEvent(QMouseEvent* event) {
  dispatch(&Qt_widget::s_mousePressEvent, &Qt_widget_layer::on_mouse_press, event);
}

void Qt_widget::mouseReleaseEvent(QMouseEvent* event) {
  dispatch(&Qt_widget::s_mouseReleaseEvent, &Qt_widget_layer::on_mouse_release, event);
}

void Qt_widget::mouseDoubleClickEvent(QMouseEvent* event) {
  dispatch(&Qt_widget::s_mouseDoubleClickEvent, &Qt_widget_layer::on_mouse_double_click, event);
}

void Qt_widget::mouseMoveEvent(QMouseEvent* event) {
  dispatch(&Qt_widget::s_mouseMoveEvent, &Qt_widget_layer::on_mouse_move, event);
}

void Qt_widget::wheelEvent(QWheelEvent* event) {
  dispatch(&Qt_widget::s_wheelEvent, &Qt_widget_layer::on_wheel, event);
}

void Qt_widget::keyPressEvent(QKeyEvent* event) {
  dispatch(&Qt_widget::s_keyPressEvent, &Qt_widget_layer::on_key_press, event);
}

void Qt_widget::keyReleaseEvent(QKeyEvent* event) {
  dispatch(&Qt_widget::s_keyReleaseEvent, &Qt_widget_layer::on_key_release, event);
}

void Qt_widget::enterEvent(QEnterEvent* event) {
  dispatch<QEvent>(&Qt_widget::s_enterEvent, &Qt_widget_layer::on_enter, event);
}

void Qt_widget::leaveEvent(QEvent* event) {
  dispatch(&Qt_widget::s_leaveEvent, &Qt_widget_layer::on_leave, event);
}

}  // namespace ZORV
