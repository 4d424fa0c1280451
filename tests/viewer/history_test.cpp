/*
 * Moves the view about and checks where stepping back and forth leads, and which availability
 * signals are sent on the way. The fixture attaches a history to the widget and logs its signals
 * as words, so their order counts as well.
 */
#include "viewer/navigation/history.h"

#include <utility>

#include "tests/viewer/shown_widget.h"

using namespace ZORV;
using namespace support;

namespace {

class History_test : public Shown_widget {
 protected:
  History_test() {
    const auto* history = new Qt_widget_history(&widget);
    QObject::connect(history, &Qt_widget_history::backwardAvaillable,
                     [this](bool available) { log += available ? "+back " : "-back "; });
    QObject::connect(history, &Qt_widget_history::forwardAvaillable,
                     [this](bool available) { log += available ? "+forth " : "-forth "; });
  }

  std::string take_log() { return std::exchange(log, {}); }

  std::string log;
};

TEST_F(History_test, a_new_view_drops_the_steps_forward) {
  for (const double x : {1, 2, 3}) widget.center_on(x, 0);
  widget.back();
  widget.back();
  EXPECT_EQ(visible().center_x(), 1);
  widget.forth();
  EXPECT_EQ(visible().center_x(), 2);

  // The history holds 1, 2 and 3 and stands at 2. The new view replaces 3, so there is nothing
  // ahead of 4, and 2 lies behind it.
  widget.center_on(4, 0);
  widget.forth();
  EXPECT_EQ(visible().center_x(), 4);
  widget.back();
  EXPECT_EQ(visible().center_x(), 2);
}

TEST_F(History_test, reports_which_steps_are_available) {
  widget.center_on(1, 0);
  // The first view has none before it, so no step back is reported.
  EXPECT_EQ(take_log(), "-forth ");
  // The same view again is still recorded as a step.
  widget.center_on(1, 0);
  EXPECT_EQ(take_log(), "+back -forth ");
  widget.back();
  EXPECT_EQ(take_log(), "+forth -back ");
  widget.forth();
  EXPECT_EQ(take_log(), "+back -forth ");
  widget.request_history_clear();
  EXPECT_EQ(take_log(), "-back -forth ");

  widget.back();
  widget.forth();
  EXPECT_EQ(take_log(), "+forth -back +back -forth ") << "even when it is empty";
  EXPECT_EQ(visible().center_x(), 1);
}

}  // namespace
