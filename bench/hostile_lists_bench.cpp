// Times the engine on the hostile word lists (near-identical words, anagrams, one word
// repeated, lists of one word; the same lists serve both languages), seed by seed
// (--seeds=N, default 100):
//   hostile/draw/<kind>    one draw: the seed drawn, generated to the end and its solutions
//                          counted (the search with the filter off)
//   hostile/start/<kind>   a whole start as gridlark-gen makes it: draws until a good one,
//                          with no clock bound (the node bounds end it)
// The counters give the worst, median and 99th percentile of the thread's processor time
// (cpu_max_ms, cpu_median_ms, cpu_p99_ms) and of the elapsed time (max_ms), with the mean
// and largest number of draws and the share of counts the solver's budget cut off.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/random.h"
#include "core/puzzle/word_index.h"
#include "hostile_lists/hostile_word_lists.h"

namespace gridlark {
namespace {

using bench::percentile;
using bench::thread_cpu_ms;

int g_seeds = 100;

// The kind's lists held in memory, each indexed once, as the word-list store holds them.
class HostileSource : public WordSource {
 public:
  explicit HostileSource(HostileKind kind) {
    for (int length = 2; length <= 14; ++length) {
      const auto k = static_cast<std::size_t>(length);
      m_lists[k] = hostile_words(kind, length);
      m_indexes[k] = WordIndex(m_lists[k], length);
    }
  }
  const WordList* word_list(int length) override {
    return length >= 2 && length <= 14 ? &m_lists[static_cast<std::size_t>(length)] : nullptr;
  }
  const WordIndex* word_index(int length) override {
    return length >= 2 && length <= 14 ? &m_indexes[static_cast<std::size_t>(length)] : nullptr;
  }

 private:
  std::array<WordList, 15> m_lists;
  std::array<WordIndex, 15> m_indexes;
};

void run(benchmark::State& state, HostileKind kind, bool whole_start) {
  HostileSource lists(kind);
  DrawBounds bounds;
  bounds.filter = whole_start;
  bounds.max_time = std::chrono::hours(1);
  std::vector<double> cpu_ms;
  std::vector<double> wall_ms;
  double draws_total = 0;
  int draws_max = 0;
  int undecided = 0;
  for (auto _ : state) {
    cpu_ms.clear();
    wall_ms.clear();
    draws_total = 0;
    draws_max = undecided = 0;
    for (int seed = 1; seed <= g_seeds; ++seed) {
      Random random(static_cast<std::uint32_t>(seed));
      const double cpu_start = thread_cpu_ms();
      const auto start = std::chrono::steady_clock::now();
      const DrawResult result = search_draw(random, lists, bounds);
      const auto end = std::chrono::steady_clock::now();
      cpu_ms.push_back(thread_cpu_ms() - cpu_start);
      wall_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      benchmark::DoNotOptimize(result.seed);
      draws_total += result.stats.draws;
      draws_max = std::max(draws_max, result.stats.draws);
      undecided += result.stats.decided ? 0 : 1;
    }
  }
  const double n = static_cast<double>(g_seeds);
  state.counters["cpu_median_ms"] = percentile(cpu_ms, 0.5);
  state.counters["cpu_p99_ms"] = percentile(cpu_ms, 0.99);
  state.counters["cpu_max_ms"] = percentile(cpu_ms, 1.0);
  state.counters["max_ms"] = percentile(wall_ms, 1.0);
  state.counters["draws_mean"] = draws_total / n;
  state.counters["draws_max"] = draws_max;
  state.counters["kept_undecided_pct"] = 100.0 * undecided / n;
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  using namespace gridlark;
  bench::take_own_options(argc, argv, [](const char* arg) { return bench::take_count(arg, "--seeds=", g_seeds); });
  for (const HostileKind kind : hostile_kinds()) {
    const std::string name(hostile_kind_name(kind));
    benchmark::RegisterBenchmark(("hostile/draw/" + name).c_str(), run, kind, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("hostile/start/" + name).c_str(), run, kind, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return bench::run_benchmarks();
}
