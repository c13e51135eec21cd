#pragma once
// Opens addresses in the desktop's web browser.

#include "core/platform/platform.h"

#include <sys/types.h>

#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

namespace gridlark::ui {

class DesktopBrowserLauncher : public BrowserLauncher {
 public:
  // `wait` is how long an opener may take to fail before the browser counts as started.
  explicit DesktopBrowserLauncher(std::chrono::milliseconds wait = std::chrono::seconds(3));
  ~DesktopBrowserLauncher() override;
  DesktopBrowserLauncher(const DesktopBrowserLauncher&) = delete;
  DesktopBrowserLauncher& operator=(const DesktopBrowserLauncher&) = delete;

  // Hands the address, read strictly as a URL, to the desktop's opener (xdg-open, found on
  // the PATH), never through a shell, and returns at once: the window goes on answering.
  // The opener is then watched from the event loop for up to `wait`; one that ends in
  // failure in that time (no browser, nothing to handle the scheme) is reported through the
  // late-failure handler. Without xdg-open the address goes to Qt's own desktop services.
  // False when the address is not a valid URL or nothing could be started.
  bool open(const std::string& url) override;

  // How many openers are still watched for a failure.
  [[nodiscard]] std::size_t watched() const { return m_watched.size(); }
  // How many openers have not ended yet, watched or past their wait (those are collected
  // once they end, less often).
  [[nodiscard]] std::size_t running() const { return m_watched.size() + m_unwatched.size(); }

 private:
  struct Opener {
    pid_t pid;
    std::chrono::steady_clock::time_point deadline;
  };

  // Collects the openers that have ended: a failure within its wait is reported.
  void look_at_openers();

  std::chrono::milliseconds m_wait;
  std::vector<Opener> m_watched;
  std::vector<pid_t> m_unwatched;  // past their wait, still to be collected when they end
  QTimer m_watch;
};

}  // namespace gridlark::ui
