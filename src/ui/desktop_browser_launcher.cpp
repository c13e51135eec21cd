/*
 * Opens a URL by starting xdg-open with `posix_spawn` and returning at once. The child's pid and
 * deadline are kept in `m_watched`, and the `m_watch` timer polls them with non-blocking
 * `waitpid`. An opener that fails before its deadline is reported as a late failure. One still
 * running at its deadline is moved to `m_unwatched` and polled less often until it ends. The
 * destructor makes one last non-blocking collection.
 */
#include "ui/desktop_browser_launcher.h"

#include "ui/text.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace gridlark::ui {
namespace {

constexpr int kWatchMilliseconds = 50;
constexpr int kCollectMilliseconds = 1000;

}  // namespace

DesktopBrowserLauncher::DesktopBrowserLauncher(std::chrono::milliseconds wait) : m_wait(wait) {
  m_watch.setInterval(kWatchMilliseconds);
  QObject::connect(&m_watch, &QTimer::timeout, [this] { look_at_openers(); });
}

DesktopBrowserLauncher::~DesktopBrowserLauncher() {
  m_watch.stop();
  // Openers that have ended are collected; the others go on without us.
  for (const Opener& opener : m_watched) m_unwatched.push_back(opener.pid);
  for (const pid_t pid : m_unwatched) {
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
  }
}

bool DesktopBrowserLauncher::open(const std::string& url) {
  // Openers that have already ended are collected before a new one starts.
  look_at_openers();
  const QUrl address(to_qstring(url), QUrl::StrictMode);
  if (!address.isValid()) return false;

  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(address);

  std::string program = opener.toStdString();
  std::string argument = address.toString(QUrl::FullyEncoded).toStdString();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The opener gets the program's own environment and the address as its single argument.
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  m_watched.push_back({pid, std::chrono::steady_clock::now() + m_wait});
  // Starting again also brings the interval back to 50 ms if it had slowed to 1 s.
  m_watch.start(kWatchMilliseconds);
  return true;
}

void DesktopBrowserLauncher::look_at_openers() {
  const auto now = std::chrono::steady_clock::now();
  bool failed = false;
  std::erase_if(m_watched, [&](const Opener& opener) {
    int status = 0;
    const pid_t ended = ::waitpid(opener.pid, &status, WNOHANG);
    if (ended == opener.pid) {
      // An exit by a signal or with a nonzero status counts as a failure.
      failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
      return true;
    }
    if (ended < 0) return true;  // someone else collected it: nothing says it failed
    if (now >= opener.deadline) {
      // Still running: it waits on the browser it started.
      m_unwatched.push_back(opener.pid);
      return true;
    }
    return false;
  });
  // Both a collected pid and an error drop the entry; 0 means still running, so it stays.
  std::erase_if(m_unwatched, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
  // The timer stops when nothing is left, and slows to once a second when only openers past their
  // wait remain.
  if (m_watched.empty() && m_unwatched.empty()) {
    m_watch.stop();
  } else if (m_watched.empty()) {
    m_watch.setInterval(kCollectMilliseconds);
  }
  if (failed) report_late_failure();
}

}  // namespace gridlark::ui
