#pragma once
// Helpers shared by the benchmark programs: percentiles of a sample, the thread's processor
// time, options of our own taken off the command line before Google Benchmark reads it, and
// the end of every program's main.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace gridlark::bench {

// The value at fraction p (0 to 1) of the sorted sample, by nearest rank; 0 for an empty one.
inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}

// Processor time the calling thread has used, in milliseconds.
inline double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Removes from argv every argument that `take` accepts (it is given each one in turn and
// returns true for those it used), so that Google Benchmark sees only its own.
inline void take_own_options(int& argc, char** argv, const std::function<bool(const char*)>& take) {
  int kept = 1;
  for (int i = 1; i < argc; ++i)
    if (!take(argv[i])) argv[kept++] = argv[i];
  argc = kept;
}

// Reads "--name=N" into value (at least 1); false when the argument is not that option.
inline bool take_count(const char* arg, const char* prefix, int& value) {
  const std::size_t length = std::strlen(prefix);
  if (std::strncmp(arg, prefix, length) != 0) return false;
  value = std::max(1, std::atoi(arg + length));
  return true;
}

// Runs the benchmarks the command line asks for and gives the program's exit status: 1 when
// none ran (a filter that matches nothing), so that a smoke run that measured nothing fails.
inline int run_benchmarks() {
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ran > 0 ? 0 : 1;
}

}  // namespace gridlark::bench
