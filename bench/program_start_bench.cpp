// Times whole processes from exec to exit, as a user starting them waits for them, and says
// how they compare in the same run:
//   start/bare_window   a bare Qt window of the game's size, ended at its first paint
//   start/game          the game with a restored puzzle, in the default look, ended at its
//                       window's first paint (the test driver's first-paint script)
//   gen/version         gridlark-gen --version: the floor of a gridlark-gen run
//   gen/number          gridlark-gen --number 48213
//   gen/daily           gridlark-gen --daily 2026-12-13
//   gen/pdf             gridlark-gen --number 48213 --format pdf (into a temporary file)
// With --compare=PATH (another gridlark-gen, an older build say), the same three runs of it
// as well (old/version, old/number, old/daily), each right after ours, and the ratios of
// ours to it.
// Each reports elapsed time (real time), processor time (cpu_ms) and peak memory (peak_kb)
// per process; the ratios at the end are of the medians of elapsed time, of processor time
// and of peak memory.
// Everything runs offscreen (QT_QPA_PLATFORM=offscreen).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"

extern char** environ;

namespace gridlark {
namespace {

struct ProcessRun {
  bool ok = false;
  double elapsed_ms = 0;
  double cpu_ms = 0;
  long peak_kb = 0;
  std::string output;
};

// Runs `arguments` with standard output read back, standard error discarded.
ProcessRun run_process(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ProcessRun run;
  if (spawned != 0) {
    ::close(out[0]);
    return run;
  }
  char buffer[4096];
  for (ssize_t got = 0; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<std::size_t>(got));
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  run.elapsed_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.cpu_ms = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  run.peak_kb = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Elapsed times, processor times and peaks of every run of each benchmark, for the ratios.
std::map<std::string, std::vector<double>> g_elapsed;
std::map<std::string, std::vector<double>> g_cpu;
std::map<std::string, std::vector<double>> g_peak;

// The other gridlark-gen to compare with; empty for none.
std::string g_compare;

void time_process(benchmark::State& state, const std::string& name, const std::vector<std::string>& arguments) {
  double cpu = 0;
  long peak = 0;
  for (auto _ : state) {
    const ProcessRun run = run_process(arguments);
    if (!run.ok) {
      state.SkipWithError(("the process failed: " + arguments.front()).c_str());
      return;
    }
    state.SetIterationTime(run.elapsed_ms / 1e3);
    cpu += run.cpu_ms;
    peak = std::max(peak, run.peak_kb);
    g_elapsed[name].push_back(run.elapsed_ms);
    g_cpu[name].push_back(run.cpu_ms);
    g_peak[name].push_back(static_cast<double>(run.peak_kb));
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
  state.counters["peak_kb"] = static_cast<double>(peak);
}

// A files folder with English settings (no licence agreement) and a finished puzzle to
// restore, made once.
const std::filesystem::path& game_files() {
  static const std::filesystem::path folder = [] {
    char name[] = "/tmp/gridlark-start-XXXXXX";
    const std::filesystem::path made = ::mkdtemp(name) != nullptr ? name : "/tmp";
    std::ofstream(made / "grilmo.ini") << "[Settings]\r\nVersion=" GRIDLARK_APP_VERSION "\r\nText language=En\r\n";
    const ProcessRun puzzle = run_process({GRIDLARK_GEN, "--number", "48213"});
    std::ofstream(made / "entre.txt", std::ios::binary) << puzzle.output;
    return made;
  }();
  return folder;
}

std::filesystem::path scratch_pdf() { return std::filesystem::temp_directory_path() / "gridlark-start-bench.pdf"; }

void register_benchmarks() {
  const auto add = [](const std::string& name, std::vector<std::string> arguments) {
    benchmark::RegisterBenchmark(name.c_str(), [name, arguments](benchmark::State& state) {
      time_process(state, name, arguments);
    })->UseManualTime()->Unit(benchmark::kMillisecond);
  };
#ifdef GRIDLARK_DRIVER
  // The game's size is what its first paint says.
  const ProcessRun probe = run_process({GRIDLARK_DRIVER, game_files().string(), "first-paint"});
  int width = 0;
  int height = 0;
  if (std::sscanf(probe.output.c_str(), "size: %d %d", &width, &height) == 2) {
    add("start/bare_window", {GRIDLARK_BARE_WINDOW, std::to_string(width), std::to_string(height)});
    add("start/game", {GRIDLARK_DRIVER, game_files().string(), "first-paint"});
  }
#endif
  // Each of the other one's runs right after the same run of ours, so that the two see
  // much the same load.
  for (const auto& [what, arguments] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"version", {"--version"}}, {"number", {"--number", "48213"}}, {"daily", {"--daily", "2026-12-13"}}}) {
    std::vector<std::string> ours{GRIDLARK_GEN};
    ours.insert(ours.end(), arguments.begin(), arguments.end());
    add("gen/" + what, ours);
    if (g_compare.empty()) continue;
    std::vector<std::string> theirs{g_compare};
    theirs.insert(theirs.end(), arguments.begin(), arguments.end());
    add("old/" + what, theirs);
  }
  add("gen/pdf", {GRIDLARK_GEN, "--number", "48213", "--format", "pdf", "--output", scratch_pdf().string()});
}

void print_ratio(const char* what, const std::string& name, const std::string& floor) {
  if (g_elapsed[name].empty() || g_elapsed[floor].empty()) return;
  const auto median = [](std::map<std::string, std::vector<double>>& runs, const std::string& key) {
    return bench::percentile(runs[key], 0.5);
  };
  std::printf("%-34s elapsed %.2fx   processor %.2fx   peak memory %.2fx\n", what,
              median(g_elapsed, name) / median(g_elapsed, floor), median(g_cpu, name) / median(g_cpu, floor),
              median(g_peak, name) / median(g_peak, floor));
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  gridlark::bench::take_own_options(argc, argv, [](const char* arg) {
    if (std::strncmp(arg, "--compare=", 10) != 0) return false;
    gridlark::g_compare = arg + 10;
    return true;
  });
  benchmark::Initialize(&argc, argv);
  gridlark::register_benchmarks();
  const int status = gridlark::bench::run_benchmarks();
  std::printf("\nMedians against the floor in this run:\n");
  gridlark::print_ratio("game start / bare window", "start/game", "start/bare_window");
  gridlark::print_ratio("gen --number / gen --version", "gen/number", "gen/version");
  gridlark::print_ratio("gen --daily / gen --version", "gen/daily", "gen/version");
  gridlark::print_ratio("gen pdf / gen --version", "gen/pdf", "gen/version");
  if (!gridlark::g_compare.empty()) {
    std::printf("\nThe other gridlark-gen (%s) in the same run:\n", gridlark::g_compare.c_str());
    gridlark::print_ratio("old --number / old --version", "old/number", "old/version");
    gridlark::print_ratio("old --daily / old --version", "old/daily", "old/version");
    gridlark::print_ratio("gen --version / old --version", "gen/version", "old/version");
    gridlark::print_ratio("gen --number / old --number", "gen/number", "old/number");
    gridlark::print_ratio("gen --daily / old --daily", "gen/daily", "old/daily");
  }
  std::filesystem::remove(gridlark::scratch_pdf());
  if (!gridlark::game_files().empty() && gridlark::game_files() != "/tmp") std::filesystem::remove_all(gridlark::game_files());
  return status;
}
