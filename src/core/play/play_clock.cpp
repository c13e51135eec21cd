/*
 * Counts play time in milliseconds. Finished stretches are added to m_counted_ms at stop(), and a
 * running stretch is added on the fly whenever seconds() is read.
 */
#include "core/play/play_clock.h"

#include <cstdio>

namespace gridlark {

void PlayClock::set_time_source(const TimeSource& time) {
  const bool was_running = m_running;
  // Stopping first charges the elapsed time to the old source, so readings from the two sources
  // are never subtracted from each other.
  stop();
  m_time = &time;
  if (was_running) start();
}

void PlayClock::reset(std::int64_t seconds) {
  m_counted_ms = seconds * 1000;
  m_running = false;
}

void PlayClock::start() {
  if (m_running) return;
  m_started_at = m_time->now_milliseconds();
  m_running = true;
}

void PlayClock::stop() {
  if (!m_running) return;
  m_counted_ms += m_time->now_milliseconds() - m_started_at;
  m_running = false;
}

std::int64_t PlayClock::seconds() const {
  std::int64_t ms = m_counted_ms;
  if (m_running) ms += m_time->now_milliseconds() - m_started_at;
  // The division truncates, so 1999 ms shows as 1 second.
  return ms / 1000;
}

std::string PlayClock::format(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const long long h = seconds / 3600;
  // For example, 3725 seconds gives 1:02:05, and 125 gives 2:05.
  const long long m = (seconds / 60) % 60;
  const long long s = seconds % 60;
  char out[32];
  if (h > 0) {
    std::snprintf(out, sizeof out, "%lld:%02lld:%02lld", h, m, s);
  } else {
    std::snprintf(out, sizeof out, "%lld:%02lld", m, s);
  }
  return out;
}

}  // namespace gridlark
