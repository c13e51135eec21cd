#pragma once
// How far this process's peak memory (resident set) rises over a stretch of a test.

#include <fstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRIDLARK_PEAK_MEMORY_UNMEASURED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GRIDLARK_PEAK_MEMORY_UNMEASURED 1
#endif

namespace gridlark {

class PeakMemory {
 public:
  // Starts the stretch: the system forgets the peak so far.
  PeakMemory() {
#ifndef GRIDLARK_PEAK_MEMORY_UNMEASURED
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    m_measured = static_cast<bool>(clear);
#endif
    m_start_kb = field("VmRSS:");
  }

  // False when the peak cannot be reset (an old kernel, a sandbox that hides /proc) or under
  // the address sanitizer, whose shadow memory makes the figures meaningless.
  [[nodiscard]] bool measured() const { return m_measured; }

  // How far the peak has risen above the size at the start, in kB.
  [[nodiscard]] long growth_kb() const { return field("VmHWM:") - m_start_kb; }

 private:
  static long field(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
      if (word == name) {
        long kb = 0;
        status >> kb;
        return kb;
      }
    }
    return 0;
  }

  bool m_measured = false;
  long m_start_kb = 0;
};

}  // namespace gridlark
