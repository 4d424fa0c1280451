/*
 * Follows events from the widget to its signals and to the hooks of its layers. Signals and hooks
 * write words into one shared string, so a single comparison checks both what ran and in which
 * order. Tests clear that string with `take_log` once their setup has run, since attaching a layer
 * already logs its activation. The later tests destroy widgets and layers at awkward moments and
 * check which of them still get calls.
 */
#include <QSignalSpy>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <utility>

#include "tests/viewer/shown_widget.h"

using namespace ZORV;
using namespace support;

namespace {

/// Writes the hooks it gets into a log, each after its own name.
class Logging_layer : public Qt_widget_layer {
 public:
  Logging_layer(const char* name, std::string& shared_log)
      : Qt_widget_layer(nullptr, name), log(shared_log) {}

  void draw() override { note("draw"); }
  void on_mouse_press(QMouseEvent* /*event*/) override {
    note("press");
    // Runs in the middle of the dispatch, after the log entry, so a test can change the set of
    // layers while the press is still being handed round.
    if (after_press) after_press();
  }
  void on_mouse_release(QMouseEvent* /*event*/) override { note("release"); }
  void on_mouse_double_click(QMouseEvent* /*event*/) override { note("double"); }
  void on_mouse_move(QMouseEvent* /*event*/) override { note("move"); }
  void on_wheel(QWheelEvent* /*event*/) override { note("wheel"); }
  void on_key_press(QKeyEvent* /*event*/) override { note("key"); }
  void on_key_release(QKeyEvent* /*event*/) override { note("unkey"); }
  void on_enter(QEvent* /*event*/) override { note("enter"); }
  void on_leave(QEvent* /*event*/) override { note("leave"); }

  bool event(QEvent* event) override {
    // Recorded before the base class acts on it, so `events` also shows the types that have no
    // hook here.
    events.push_back(event->type());
    return Qt_widget_layer::event(event);
  }

  std::function<void()> after_press;
  std::vector<QEvent::Type> events;

 private:
  void on_activation() override { note("on"); }
  void on_deactivation() override { note("off"); }
  void note(const char* hook) { log += objectName().toStdString() + '.' + hook + ' '; }

  std::string& log;
};

class Dispatch_test : public Shown_widget {
 protected:
  std::string take_log() { return std::exchange(log, {}); }

  void log_signal(auto signal, const char* name) {
    // With `a` as its context the connection ends when `a` is destroyed. That comes before the end
    // of `log`, which the lambda writes to.
    QObject::connect(&widget, signal, &a, [this, name] { log += std::string(name) + ' '; });
  }

  // Must stay above the layers, which keep a reference to it: members are destroyed in reverse
  // order, so the string outlives them.
  std::string log;
  Logging_layer a{"a", log};
  Logging_layer b{"b", log};
  Logging_layer standard{"standard", log};
};

TEST_F(Dispatch_test, each_input_goes_to_its_signal_and_then_to_its_hook) {
  widget.add_layer(&a);
  log_signal(&Qt_widget::s_mousePressEvent, "press");
  log_signal(&Qt_widget::s_mouseReleaseEvent, "release");
  log_signal(&Qt_widget::s_mouseDoubleClickEvent, "double");
  log_signal(&Qt_widget::s_mouseMoveEvent, "move");
  log_signal(&Qt_widget::s_wheelEvent, "wheel");
  log_signal(&Qt_widget::s_keyPressEvent, "key");
  log_signal(&Qt_widget::s_keyReleaseEvent, "unkey");
  log_signal(&Qt_widget::s_enterEvent, "enter");
  log_signal(&Qt_widget::s_leaveEvent, "leave");

  QEnterEvent enter({}, {}, {});
  QWheelEvent wheel({}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
  QMouseEvent double_click(QEvent::MouseButtonDblClick, {}, {}, Qt::LeftButton, Qt::LeftButton, {});
  for (QEvent* event : std::initializer_list<QEvent*>{&enter, &wheel, &double_click}) {
    QCoreApplication::sendEvent(&widget, event);
  }
  drag(widget, {1, 1}, {2, 2});
  type(widget, Qt::Key_A);
  leave(widget);
  // Each signal's bare word comes just before the hook's entry. The leading "a.on" stems from
  // `add_layer` and has no signal here.
  EXPECT_EQ(log,
            "a.on enter a.enter wheel a.wheel double a.double press a.press move a.move "
            "release a.release key a.key unkey a.unkey leave a.leave ");
}

TEST_F(Dispatch_test, an_active_standard_layer_keeps_events_from_the_ordinary_ones) {
  widget.add_standard_layer(&standard);
  widget.add_layer(&a);
  widget.add_layer(&b);
  take_log();

  press(widget, {1, 1});
  EXPECT_EQ(take_log(), "standard.press ");
  standard.consumes_events = false;
  press(widget, {1, 1});
  // When the standard layer does not consume the press, the ordinary layers get it first, in the
  // order they were added, and the standard layer comes last.
  EXPECT_EQ(take_log(), "a.press b.press standard.press ");

  // Consuming is switched on again to show that an inactive standard layer blocks nothing.
  standard.consumes_events = true;
  standard.deactivate();
  a.deactivate();
  press(widget, {1, 1});
  EXPECT_EQ(take_log(), "standard.off a.off b.press ");
}

TEST_F(Dispatch_test, a_redraw_goes_from_back_to_front_unless_hidden) {
  widget.add_standard_layer(&standard);
  widget.add_layer(&a);
  log_signal(&Qt_widget::redraw_on_back, "back");
  log_signal(&Qt_widget::custom_redraw, "custom");
  log_signal(&Qt_widget::redraw_on_front, "front");
  take_log();

  widget.redraw();
  EXPECT_EQ(take_log(), "back a.draw standard.draw custom front ");
  widget.hide();
  // Drops whatever hiding itself may have logged, so the check covers the redraw alone.
  take_log();
  widget.redraw();
  EXPECT_EQ(take_log(), "");
}

TEST_F(Dispatch_test, a_layer_reports_only_real_changes_of_state) {
  QObject::connect(&a, &Qt_widget_layer::activated, [this] { log += "activated "; });
  QObject::connect(&a, &Qt_widget_layer::deactivated, [this] { log += "deactivated "; });
  widget.add_layer(&a);
  EXPECT_FALSE(a.activate());
  // The layer is on at the start. The first 1 changes nothing, the first 0 switches it off and the
  // second 0 is ignored. The next 1 switches it on, and each 2 leaves it on.
  for (const int state : {1, 0, 0, 1, 2, 2}) a.stateChanged(state);
  EXPECT_EQ(log, "a.on activated a.off deactivated a.on activated ");
}

TEST_F(Dispatch_test, a_hook_may_destroy_and_add_layers) {
  auto doomed = std::make_unique<Logging_layer>("doomed", log);
  widget.add_layer(&a);
  widget.add_layer(doomed.get());
  // `doomed` is next in line for this press when it is destroyed, and must not be called. `b`
  // joins during the dispatch and still gets the same press.
  a.after_press = [&] {
    doomed.reset();
    widget.add_layer(&b);
  };
  take_log();
  press(widget, {1, 1});
  widget.redraw();
  EXPECT_EQ(log, "a.press b.on b.press a.draw b.draw ");
}

TEST_F(Dispatch_test, a_layer_outlives_its_widget) {
  auto* doomed = new Qt_widget;
  doomed->add_layer(&a);
  doomed->deleteLater();
  // Has to be in place before the deletion runs, or the signal would be missed.
  const QSignalSpy destroyed(doomed, &QObject::destroyed);
  finish_deletions();
  ASSERT_EQ(destroyed.size(), 1);

  EXPECT_TRUE(a.deactivate());
  // The layer was still active and does change state, but without a widget its "off" hook is not
  // run.
  EXPECT_EQ(log, "a.on ");
  // QObject answers this event by deleting the receiver, and `a` is a member of the fixture, not a
  // heap object.
  EXPECT_THAT(a.events, testing::Not(testing::Contains(QEvent::DeferredDelete)));
}

TEST_F(Dispatch_test, a_dying_widget_runs_no_hook_of_the_layers_that_it_still_owns) {
  auto doomed = std::make_unique<Qt_widget>();
  doomed->add_layer(&a);
  doomed->add_standard_layer(&standard);
  doomed->add_layer(&b);
  // Moves `b` to the other widget, so the end of `doomed` must leave its owner alone.
  widget.add_layer(&b);
  doomed->add_layer(std::make_unique<Qt_widget_layer>().get());  // Gone before the widget.

  // The widget announces its end, and deletes its children, when only its QWidget is left.
  const auto* child = new QObject(doomed.get());
  // These two connections call `deactivate` on the layers late in the destruction. Both layers
  // must end up inactive without a word in the log.
  QObject::connect(doomed.get(), &QObject::destroyed, &standard, &Qt_widget_layer::deactivate);
  QObject::connect(child, &QObject::destroyed, &a, &Qt_widget_layer::deactivate);
  take_log();
  doomed.reset();

  EXPECT_FALSE(a.layer_active || standard.layer_active);
  EXPECT_EQ(log, "");
  EXPECT_EQ(b.owner, &widget);
}

TEST_F(Dispatch_test, timers_and_queued_calls_stay_with_the_widget) {
  widget.add_layer(&a);
  int calls = 0;
  QMetaObject::invokeMethod(
      &widget, [&] { ++calls; }, Qt::QueuedConnection);
  // Delivers the queued call, which travels as a MetaCall event posted to the widget.
  QCoreApplication::sendPostedEvents();
  QTimerEvent tick(1);
  QEvent other(QEvent::User);
  QCoreApplication::sendEvent(&widget, &tick);
  // The User event is the counterpart: it does reach the layer, so the missing Timer and MetaCall
  // are not due to a layer that gets nothing.
  QCoreApplication::sendEvent(&widget, &other);

  EXPECT_EQ(calls, 1);
  EXPECT_THAT(a.events, testing::Contains(QEvent::User));
  EXPECT_THAT(a.events,
              testing::Each(testing::Not(testing::AnyOf(QEvent::Timer, QEvent::MetaCall))));
}

}  // namespace
