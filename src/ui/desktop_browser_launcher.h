#pragma once
// Opens addresses in the desktop's web browser.

#include "core/platform/platform.h"

#include <string>

namespace gridlark::ui {

class DesktopBrowserLauncher : public BrowserLauncher {
 public:
  // Hands the address, read strictly as a URL, to the desktop's handler for its scheme,
  // never through a shell. False when the address is not a valid URL or no handler could
  // be started.
  bool open(const std::string& url) override;
};

}  // namespace gridlark::ui
