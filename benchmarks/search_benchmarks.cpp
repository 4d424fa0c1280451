/*
 * Measures the point tree: building, queries, unevenly spread points and memory. All benchmarks
 * but the one for memory pass two callables to `time_ratio` and report the tree's time against a
 * sort, a scan or uniform points. The query benchmarks go through `compare_with_scan`, which
 * builds the tree before the clock starts. `peak_memory` reads the kernel's figures for the
 * process instead, so it depends on Linux.
 */
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>

#include "benchmarks/ratio.h"
#include "geometry/nearest_neighbour_search.h"
#include "tests/support/points.h"

namespace {

using namespace ZORV;
using namespace support;
using benchmark::DoNotOptimize;
using benchmark::State;

int point_count(const State& state) { return static_cast<int>(state.range(0)); }

/// The area that holds about 100 of the uniform points.
double area_of_100(const State& state) { return 4.0 * 100 / point_count(state); }

// The result is the squared distance, which is also what the scan computes. `front` needs a
// neighbour to have been found, so the tree must hold a point.
double nearest_distance(Point_kd_tree& tree, const Point& query) {
  return Nearest_neighbour_search(tree, query, 1, 0).found().front().second;
}

/// How many times as fast `by_tree` answers a query as `by_scan`. No query is asked twice, so the
/// tree does not find its path in the cache.
void compare_with_scan(State& state, auto by_tree, auto by_scan) {
  constexpr int tree_queries = 2000;
  constexpr int scan_queries = 10;
  const Points points = uniform_points(point_count(state));
  Point_kd_tree tree = tree_of(points);
  // Built ahead of the timing, so that the first query does not pay for it.
  tree.build();

  // One iteration uses 2,010 queries, so ten iterations need 20,100. Both callables advance the
  // same iterator, and the last iteration brings it exactly to the end.
  const Points queries =
      uniform_points(static_cast<int>(state.max_iterations) * (tree_queries + scan_queries), 2);
  auto next = queries.begin();
  const double ratio = time_ratio(
      state,
      [&] {
        for (int i = 0; i < tree_queries; ++i) DoNotOptimize(by_tree(tree, *next++));
      },
      [&] {
        for (int i = 0; i < scan_queries; ++i) DoNotOptimize(by_scan(points, *next++));
      });
  // The two sides answer different numbers of queries, so the ratio is scaled to a single one. If
  // 2,000 tree queries take half as long as 10 scans, the ratio is 0.5 and the result 2000 / (10 *
  // 0.5) = 400.
  state.counters["times_as_fast_as_scan"] = tree_queries / (scan_queries * ratio);
}

// `query_about` turns a point into a range around it. Tree and scan both call it inside the timed
// work, so the cost of making a query falls on both sides.
void compare_range_with_scan(State& state, auto query_about) {
  compare_with_scan(
      state, [&](Point_kd_tree& tree, const Point& p) { return search(tree, query_about(p)); },
      [&](const Points& points, const Point& p) { return scan(points, query_about(p)); });
}

void build_and_first_query(State& state) {
  const Points points = uniform_points(point_count(state));
  state.counters["times_sort"] = time_ratio(
      state,
      [&] {
        // Nothing calls `build` here, so the building that the query needs is part of the timed
        // work.
        Point_kd_tree tree = tree_of(points);
        DoNotOptimize(nearest_distance(tree, Point()));
      },
      [&] {
        // The yardstick sorts pointers by x and leaves the points in place. Filling the vector is
        // timed too.
        std::vector<Point_ref> refs(points.size());
        std::ranges::transform(points, refs.begin(), [](const Point& p) { return &p; });
        std::sort(refs.begin(), refs.end(),
                  [](Point_ref a, Point_ref b) { return a->x() < b->x(); });
        DoNotOptimize(refs);
      });
}

void nearest_neighbour(State& state) {
  compare_with_scan(state, nearest_distance, [](const Points& points, const Point& query) {
    // Any finite distance is below infinity, so the first point always replaces the start value.
    double least = std::numeric_limits<double>::infinity();
    for (const Point& point : points) least = std::min(least, sq_distance(query, point));
    return least;
  });
}

void box_of_100(State& state) {
  // Half the side of a square of that area: for 10,000 points the area is 0.04, the side 0.2 and
  // the half 0.1. A box around a point near the border reaches outside and finds fewer points.
  const double half = std::sqrt(area_of_100(state)) / 2;
  compare_range_with_scan(state, [&](const Point& p) {
    return Box_range_query({p.x() - half, p.y() - half}, {p.x() + half, p.y() + half}, 0);
  });
}

void disc_of_100(State& state) {
  // Solves area = pi * radius * radius: an area of 0.04 gives a radius of about 0.113.
  const double radius = std::sqrt(area_of_100(state) / std::numbers::pi);
  compare_range_with_scan(state, [&](const Point& p) { return Ball_range_query(p, radius, 0); });
}

// Times a build and three searches on the points of `make_points`, against the same work on as
// many uniform points. A result near 1 means that their arrangement costs the tree nothing.
void deep_tree(State& state, Points (*make_points)(int)) {
  const auto build_and_search = [](const Points& points) {
    Point_kd_tree tree = tree_of(points);
    DoNotOptimize(search(tree, Box_range_query({0, 0.25}, {1, 0.75}, 0)));
    DoNotOptimize(search(tree, Ball_range_query({0, 0.5}, 0.3, 0)));
    DoNotOptimize(nearest_distance(tree, {0.5, 0.3}));
  };
  const Points deep = make_points(point_count(state));
  const Points uniform = uniform_points(point_count(state));
  state.counters["times_uniform"] = time_ratio(
      state, [&] { build_and_search(deep); }, [&] { build_and_search(uniform); });
}

/// One of the kernel's memory figures for this process, in bytes.
double memory_figure(const std::string& name) {
  std::ifstream status("/proc/self/status");
  // Skips word by word to the label, so that the number after it is read next: "VmRSS: 2048 kB"
  // yields 2,097,152. If the label is absent the stream has failed by then, and the result is 0.
  for (std::string word; status >> word && word != name;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024;
}

void peak_memory(State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    malloc_trim(0);                               // What other benchmarks freed must count anew.
    std::ofstream("/proc/self/clear_refs") << 5;  // Resets the peak.
    // Taken before the points exist, so the figure counts the points as well as the tree, and also
    // what the building needs only for a while.
    const double before = memory_figure("VmRSS:");
    const Points points = uniform_points(point_count(state));
    Point_kd_tree tree = tree_of(points);
    tree.build();
    state.counters["bytes_per_point"] = (memory_figure("VmHWM:") - before) / point_count(state);
  }
}

void at_both_sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(1'000'000);
}

BENCHMARK(peak_memory)->Apply(at_both_sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(build_and_first_query)->Apply(at_both_sizes)->Apply(timed_as_ratio);
BENCHMARK(nearest_neighbour)->Apply(at_both_sizes)->Apply(timed_as_ratio);
BENCHMARK(box_of_100)->Apply(at_both_sizes)->Apply(timed_as_ratio);
BENCHMARK(disc_of_100)->Apply(at_both_sizes)->Apply(timed_as_ratio);
// The second argument names the variant in the report, and the third is passed on as
// `make_points`.
BENCHMARK_CAPTURE(deep_tree, identical, identical_points)
    ->Apply(at_both_sizes)
    ->Apply(timed_as_ratio);
BENCHMARK_CAPTURE(deep_tree, line, line_with_outlier)->Apply(at_both_sizes)->Apply(timed_as_ratio);

}  // namespace
