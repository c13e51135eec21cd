#include "ui/desktop_browser_launcher.h"

#include "ui/text.h"

#include <QDesktopServices>
#include <QUrl>

namespace gridlark::ui {

bool DesktopBrowserLauncher::open(const std::string& url) {
  const QUrl address(to_qstring(url), QUrl::StrictMode);
  if (!address.isValid()) return false;
  return QDesktopServices::openUrl(address);
}

}  // namespace gridlark::ui
