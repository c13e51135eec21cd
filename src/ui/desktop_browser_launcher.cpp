#include "ui/desktop_browser_launcher.h"

#include "ui/text.h"

#include <QDesktopServices>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QUrl>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace gridlark::ui {

DesktopBrowserLauncher::DesktopBrowserLauncher(std::chrono::milliseconds wait) : m_wait(wait) {}

bool DesktopBrowserLauncher::open(const std::string& url) {
  reap_finished_openers();
  const QUrl address(to_qstring(url), QUrl::StrictMode);
  if (!address.isValid()) return false;

  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(address);

  std::string program = opener.toStdString();
  std::string argument = address.toString(QUrl::FullyEncoded).toStdString();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;

  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < m_wait.count()) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0) return true;  // someone else collected it: nothing says it failed
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Still running: it waits on the browser it started.
  m_running.push_back(pid);
  return true;
}

void DesktopBrowserLauncher::reap_finished_openers() {
  std::erase_if(m_running, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace gridlark::ui
