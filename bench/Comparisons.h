// Pairs of runs to set against each other once every benchmark of a program has run: our time
// over the peer's, or over our own on the smaller input, beside the limit it should stay within.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quoin::bench {

/// The CPU time of `run` over that of `base` (both full run names, such as "SliceOurs/10000"),
/// which should stay at most `limit`.
struct Comparison {
  std::string work;
  std::string run;
  std::string base;
  double limit = 0.0;
};

inline std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> list;
  return list;
}

/// Adds a comparison; returns true so that a file can register its own at namespace scope.
inline bool Compare(std::string work, std::string run, std::string base, double limit) {
  Comparisons().push_back({std::move(work), std::move(run), std::move(base), limit});
  return true;
}

/// The console report, keeping each run's CPU time in seconds under its run name. With
/// repetitions the median is kept: the median aggregate when it is reported, else the median of
/// the repetitions seen.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") m_medians[name] = seconds;
      } else {
        m_samples[name].push_back(seconds);
      }
    }
  }

  /// The CPU time of the run in seconds, or a negative value when it did not run.
  double Seconds(const std::string& name) const {
    if (const auto found = m_medians.find(name); found != m_medians.end()) return found->second;
    const auto found = m_samples.find(name);
    if (found == m_samples.end() || found->second.empty()) return -1.0;
    std::vector<double> samples = found->second;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
  }

 private:
  std::map<std::string, double> m_medians;
  std::map<std::string, std::vector<double>> m_samples;
};

inline void PrintComparisons(const RatioReporter& reporter) {
  std::printf("\n%-62s %12s %12s %8s %8s\n", "work (CPU time)", "run ms", "base ms", "ratio", "limit");
  for (const Comparison& comparison : Comparisons()) {
    const double run = reporter.Seconds(comparison.run);
    const double base = reporter.Seconds(comparison.base);
    if (run < 0.0 || base <= 0.0) continue;
    const double ratio = run / base;
    std::printf("%-62s %12.3f %12.3f %8.2f %8.2f%s\n", comparison.work.c_str(), run * 1e3, base * 1e3, ratio,
                comparison.limit, ratio <= comparison.limit ? "" : "  missed");
  }
}

/// The body of a benchmark program's `main`: every benchmark asked for, then the comparisons.
inline int RunAndCompare(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintComparisons(reporter);
  return 0;
}

}  // namespace quoin::bench
