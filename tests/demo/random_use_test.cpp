/*
 * Applies up to 4000 weighted random actions to randomly chosen windows and checks after each one
 * that every open window is still in order. The actions are drawn from a generator in the fixture,
 * which shares its seed with the program's own random source, so a run's choices can be drawn
 * again from the seed in the failure trace.
 */
#include <QToolButton>
#include <random>
#include <vector>

#include "geometry/random_source.h"
#include "tests/demo/shown_window.h"

using namespace ZORV;
using namespace support;

namespace {

/// Someone who works the program's windows at random. VIMBREL_SEED chooses another one.
class Random_use_test : public Shown_window {
 protected:
  // The first window counts too, since `windows` starts out with it.
  static constexpr qsizetype most_windows = 4;

  Random_use_test() { seed_random(seed); }

  void act_on(MyWindow& target) {
    Qt_widget& canvas = viewer_of(target);
    // Reaches 20 pixels past each edge, so that presses and releases outside the canvas occur as
    // well.
    const QPoint pixel(between(-20, canvas.width() + 20), between(-20, canvas.height() + 20));
    // Left is listed twice, so it is drawn half of the time.
    const auto button = one_of({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    const auto modifier =
        between(0, 3) > 0
            ? Qt::NoModifier
            : one_of({Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier});

    // Press and release are separate actions, so gestures can stay open or end with another
    // button. The weights are relative: they add up to 268, which gives a press 60 chances in 268
    // and closing a window 3.
    const struct {
      int weight;
      std::function<void()> run;
    } actions[] = {
        {60, [&] { press(canvas, pixel, button, modifier); }},
        {40, [&] { release(canvas, pixel, button, modifier); }},
        {60, [&] { move_to(canvas, pixel); }},
        {10, [&] { leave(canvas); }},
        {10,
         [&] {
           type(canvas, one_of({Qt::Key_Escape, Qt::Key_Tab, Qt::Key_A}), modifier);
         }},
        {40, [&] { click_button(*one_of(tool_buttons_of(target))); }},
        {2, [&] { zoom_far(target); }},
        {10,
         [&] {
           choose(target, one_of({"Delete Point", "Move Point"}));
         }},
        {10,
         [&] {
           choose(target, one_of({"&New", "&Generate points", "&Neighbour Search"}));
         }},
        {10,
         [&] {
           // Each side is 0 about half of the time, so windows without any room come up often.
           target.resize(one_of({0, between(0, 700)}), one_of({0, between(0, 700)}));
         }},
        {10, [&] { QCoreApplication::processEvents(); }},
        {3,
         [&] {
           if (windows.size() < most_windows) windows << &open_another_window();
         }},
        {3, [&] { close(target); }},
    };
    std::vector<int> weights;
    for (const auto& action : actions) weights.push_back(action.weight);
    const int chosen = std::discrete_distribution(weights.begin(), weights.end())(random);
    // Rejects a dialog that the action opens, which would otherwise wait for a user.
    with_dialog(actions[chosen].run, &QDialog::reject);
  }

  void zoom_far(const MyWindow& target) {
    const QString button = one_of({"Zoom in", "Zoom out"});
    // All the clicks go in one direction, to push the view towards the limits of what can be
    // shown.
    for (int i = between(10, 70); i > 0; --i) click_button(target, button);
  }

  void close(MyWindow& target) {
    if (&target == &window) return;  // That would end the program.
    // Has to leave the list before it is deleted, or a later step could pick a dangling pointer.
    windows.removeOne(&target);
    target.close();
    finish_deletions();
  }

  int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

  template <class T>
  T one_of(const QList<T>& choices) {
    // `between` includes both its bounds, hence the - 1. The list must not be empty.
    return choices[between(0, static_cast<int>(choices.size()) - 1)];
  }
  template <class T>
  T one_of(std::initializer_list<T> choices) {
    return one_of(QList<T>(choices));
  }

  // Must stay declared before `random`, which is seeded from it. Text that is not a number gives
  // seed 0.
  unsigned seed = qEnvironmentVariable("VIMBREL_SEED", "1").toUInt();
  std::mt19937 random{seed};
  QList<MyWindow*> windows{&window};
};

TEST_F(Random_use_test, breaks_nothing) {
  // Stops at the first failing step, so the trace names the one that did the damage.
  for (int step = 0; step < 4000 && !HasFailure(); ++step) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
    act_on(*one_of(windows));
    for (const MyWindow* open : windows) {
      EXPECT_TRUE(viewer_of(*open).view().can_be_shown());
      EXPECT_EQ(viewer_of(*open).hold_count(), 0U);
    }
  }
  EXPECT_THAT(console.text(), testing::HasSubstr("search done")) << "the actions reach the tools";
}

}  // namespace
