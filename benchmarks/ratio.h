#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

/// Runs `subject` and `baseline` in turn and returns the subject's time over the baseline's.
/// The time that the benchmark reports is the subject's alone.
double time_ratio(benchmark::State& state, auto subject, auto baseline) {
  const auto seconds_of = [](auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double subject_total = 0;
  double baseline_total = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = seconds_of(subject);
    state.SetIterationTime(seconds);
    subject_total += seconds;
    baseline_total += seconds_of(baseline);
  }
  return subject_total / baseline_total;
}

/// The settings for a benchmark that calls `time_ratio`.
inline void timed_as_ratio(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}
