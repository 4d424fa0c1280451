#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace ZORV {

class Qt_widget;

/// Something that draws on a `Qt_widget` or reacts to its input.
///
/// A layer starts inactive; adding it to a widget binds and activates it, and must come first for a
/// layer whose hooks use `owner`. The widget calls the hooks only while the layer is active, and
/// does not own it. Either may be destroyed first: a layer whose widget is gone can still be
/// switched, but none of its hooks runs any more.
class Qt_widget_layer : public QObject {
  Q_OBJECT

 public:
  explicit Qt_widget_layer(QObject* parent = nullptr, const char* name = nullptr);

  /// Makes `widget` the owner and activates the layer. The widget calls this when it adds one.
  void bind(Qt_widget* widget);

  /// Gets the layer's own events and, after the matching hook, the widget's. Always true.
  bool event(QEvent* event) override;

  virtual void on_mouse_press(QMouseEvent* /*event*/) {}
  virtual void on_mouse_release(QMouseEvent* /*event*/) {}
  virtual void on_wheel(QWheelEvent* /*event*/) {}
  virtual void on_mouse_double_click(QMouseEvent* /*event*/) {}
  virtual void on_mouse_move(QMouseEvent* /*event*/) {}
  virtual void on_key_press(QKeyEvent* /*event*/) {}
  virtual void on_key_release(QKeyEvent* /*event*/) {}
  virtual void on_enter(QEvent* /*event*/) {}
  virtual void on_leave(QEvent* /*event*/) {}

  /// While a standard layer that has this set is active, the ordinary layers get no events.
  bool consumes_events = false;
  bool layer_active = false;
  QPointer<Qt_widget> owner;

 public slots:
  /// Runs in every redraw, after the picture was erased. For an ordinary layer it also runs when
  /// the view is printed.
  virtual void draw() {}

  /// Takes a toggle state: 2 activates, 0 deactivates, anything else does nothing.
  void stateChanged(int state);

  /// Each returns whether the state changed. If it did, the hook ran and then the signal went out.
  bool activate();
  bool deactivate();

 signals:
  void activated(Qt_widget_layer* layer);
  void deactivated(Qt_widget_layer* layer);

 protected:
  /// These run once for each change, with `layer_active` already changed.
  virtual void on_activation() {}
  virtual void on_deactivation() {}

 private:
  bool has_lost_owner() const { return was_bound && owner.isNull(); }

  bool was_bound = false;
};

}  // namespace ZORV
