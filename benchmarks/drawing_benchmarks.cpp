/*
 * Times the viewer's drawing against plainer work that serves as a yardstick, and reports each
 * result as a ratio. Both benchmarks open a `Scene`, which fills the shared point list and shows a
 * window, and then pass two callables to `time_ratio`. One compares a redraw with ellipses painted
 * by hand, and reports an error if the pictures differ. The other compares a whole rectangle
 * request with the tree and search inside it. The application must exist before they run, since a
 * scene makes widgets.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "benchmarks/ratio.h"
#include "demo/main_window.h"
#include "demo/shared_state.h"
#include "tests/support/console.h"
#include "tests/support/points.h"
#include "viewer/drawing_stream.h"

using namespace ZORV;
using namespace support;

namespace {

/// A window on the screen, with as many uniform points as the benchmark's argument says.
struct Scene {
  explicit Scene(const benchmark::State& state) {
    shown_points = uniform_points(static_cast<int>(state.range(0)));
    window.show();
    // Handles the events that showing the window has queued, so that they do not fall into the
    // measured time.
    QApplication::processEvents();
  }

  MyWindow window{MyWindow::default_size, MyWindow::default_size};
  // Declared after `window`, because members are initialised in that order and the search needs
  // the finished window.
  Qt_widget& viewer = *window.findChild<Qt_widget*>();
};

void redraw(benchmark::State& state) {
  const Scene scene(state);
  Qt_widget& viewer = scene.viewer;
  const auto with_the_stream = [&] { viewer.redraw(); };
  const auto with_ellipses = [&] {
    const Held_output held(viewer);
    viewer << Canvas_color{rgb_white} << rgb_green;
    QPainter& painter = viewer.current_painter();
    painter.setBrush(painter.pen().color());
    for (const Point& point : shown_points) {
      // The rectangle is centred on the point's pixel: for pixel (10, 10) it covers 9 to 11 in
      // both directions.
      painter.drawEllipse(QRect(viewer.to_pixel(point) - QPoint(1, 1), QSize(3, 3)));
    }
    painter.setBrush(Qt::NoBrush);
  };
  state.counters["times_as_fast_as_ellipses"] =
      1 / time_ratio(state, with_the_stream, with_ellipses);

  const QImage ellipses = viewer.grab().toImage();
  with_the_stream();
  if (viewer.grab().toImage() != ellipses) state.SkipWithError("the pictures differ");
}

/// Copy, tree, search, redraw and answer, for a tenth of the points.
void rectangle_request(benchmark::State& state) {
  const Scene scene(state);
  const Captured_console console;
  // The sides are about 0.632 long, so the area is 0.4, a tenth of the square from -1 to 1.
  const double half = std::sqrt(0.1);
  const Iso_rectangle rectangle = build_iso_rectangle(-half, -half, half, half);
  const auto whole_request = [&] { scene.viewer.hand_over(wrap_object(rectangle)); };
  const auto search_alone = [&] {
    Point_kd_tree tree = tree_of(shown_points);
    const Box_range_query query(rectangle.min_corner(), rectangle.max_corner(), 0.0);
    benchmark::DoNotOptimize(search(tree, query));
  };
  state.counters["times_tree_and_search"] = time_ratio(state, whole_request, search_alone);
}

// The sparse scene is there for its picture: in the dense one the markers hide each other.
BENCHMARK(redraw)->Arg(1'000)->Arg(100'000)->Apply(timed_as_ratio);
BENCHMARK(rectangle_request)->Arg(100'000)->Apply(timed_as_ratio);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // A platform that the user has set is kept. This must come before the application is
  // constructed, which is when Qt chooses its platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
