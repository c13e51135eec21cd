// Times what the window waits for when the player's files are hostile, and reports the
// peak memory each adds:
//   switch_language/<settings>  one language switch (read, rewrite and check the settings)
//                               with grilmo.ini "normal" (its three lines), "at_bound" (the
//                               lines and line feeds up to 1 MiB) or "16_MiB" (past the
//                               bound: left alone, nothing kept)
//   restore/<puzzle>            one restore at start-up of entre.txt "normal" (a real
//                               puzzle) or "16_MiB" (past the bound: kept aside, a new
//                               puzzle started)
// The counter peak_growth_kB is how far the process's peak memory rose over the run.

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "core/files/file_io.h"
#include "core/files/ini_file.h"
#include "core/game.h"
#include "tests/support/peak_memory.h"

namespace gridlark {
namespace {

const std::string kSettings = "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n";

class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridlark-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

class Silent : public MessageBoxService {
 public:
  MessageAnswer show(std::string_view, std::string_view, MessageButtons) override {
    return MessageAnswer::Ok;
  }
};

void write_large(const std::filesystem::path& path, const std::string& head, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out << head << std::string(size - head.size(), '\n');
}

void switch_language(benchmark::State& state, std::size_t size) {
  Folder files;
  if (size == 0) {
    write_file_atomically(files.path() / "grilmo.ini", kSettings);
  } else {
    write_large(files.path() / "grilmo.ini", kSettings, size);
  }
  Silent messages;
  Game game({GRIDLARK_DATA, files.path()}, messages, 1);
  game.load();
  const PeakMemory peak;
  for (auto _ : state) game.switch_language();
  state.counters["peak_growth_kB"] = static_cast<double>(peak.growth_kb());
}

void restore(benchmark::State& state, bool oversized) {
  Folder files;
  Silent messages;
  std::string saved;
  {
    Game maker({GRIDLARK_DATA, files.path()}, messages, 3);
    maker.set_draw_filter(false);
    maker.start_puzzle();
    while (maker.view().turn_timer_running) maker.tick();
    saved = read_file(files.path() / "entre.txt").value_or("");
  }
  const PeakMemory peak;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(files.path() / "entre.txt.damaged");
    if (oversized) {
      write_large(files.path() / "entre.txt", saved, 16 * 1024 * 1024);
    } else {
      write_file_atomically(files.path() / "entre.txt", saved, false);
    }
    Game game({GRIDLARK_DATA, files.path()}, messages, 1);
    game.set_draw_filter(false);
    state.ResumeTiming();
    game.restore_puzzle();
  }
  state.counters["peak_growth_kB"] = static_cast<double>(peak.growth_kb());
}

BENCHMARK_CAPTURE(switch_language, normal, std::size_t{0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(switch_language, at_bound, IniFile::kLargestFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(switch_language, 16_MiB, std::size_t{16} * 1024 * 1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(restore, normal, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(restore, 16_MiB, true)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return gridlark::bench::run_benchmarks();
}
