#pragma once
// The time spent on the puzzle in play: it counts only between start() and stop(), and
// adds up across starts.

#include <cstdint>
#include <string>

#include "core/play/time_source.h"

namespace gridlark {

class PlayClock {
 public:
  explicit PlayClock(const TimeSource& time) : m_time(&time) {}

  void set_time_source(const TimeSource& time);

  // Stopped, showing the seconds given.
  void reset(std::int64_t seconds = 0);
  // Counting from now; nothing changes when it already counts.
  void start();
  // Keeps the time counted so far; nothing changes when it is stopped.
  void stop();
  [[nodiscard]] bool running() const { return m_running; }
  // Whole seconds counted.
  [[nodiscard]] std::int64_t seconds() const;

  // m:ss under an hour, h:mm:ss from an hour on; negative counts show as 0:00.
  [[nodiscard]] static std::string format(std::int64_t seconds);

 private:
  const TimeSource* m_time;
  std::int64_t m_counted_ms = 0;
  std::int64_t m_started_at = 0;
  bool m_running = false;
};

}  // namespace gridlark
