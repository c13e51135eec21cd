#pragma once
// Opens addresses in the desktop's web browser.

#include "core/platform/platform.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace gridlark::ui {

class DesktopBrowserLauncher : public BrowserLauncher {
 public:
  // `wait` is how long an opener may take to fail before the browser counts as started.
  explicit DesktopBrowserLauncher(std::chrono::milliseconds wait = std::chrono::seconds(3));

  // Hands the address, read strictly as a URL, to the desktop's opener (xdg-open, found on
  // the PATH), never through a shell, and watches it for up to `wait` while the window goes
  // on processing events: an opener that ends in failure in that time (no browser, nothing
  // to handle the scheme) means no browser was started. Without xdg-open the address goes
  // to Qt's own desktop services. False when the address is not a valid URL or no browser
  // could be started.
  bool open(const std::string& url) override;

 private:
  // Collects the openers still running from earlier calls once they have ended.
  void reap_finished_openers();

  std::chrono::milliseconds m_wait;
  std::vector<pid_t> m_running;
};

}  // namespace gridlark::ui
