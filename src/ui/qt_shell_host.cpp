/*
 * Does the desktop side of start-up and quit: it reduces the licence dialog's answer to accepted
 * or not, fades the main window out over one second, and ends the process at once.
 */
#include "ui/qt_shell_host.h"

#include <QEventLoop>
#include <QPropertyAnimation>

#include <cstdio>
#include <cstdlib>

#include "ui/eula_dialog.h"

namespace gridlark::ui {

bool QtShellHost::show_licence_agreement(std::string_view language_code, const std::function<void(const std::string&)>& set_language) {
  return run_licence_agreement(language_code, set_language) == LicenceAnswer::Accepted;
}

void QtShellHost::fade_out() {
  // Does nothing when no window was set, the window has been destroyed (the QPointer is then
  // null), or it is hidden.
  if (m_window == nullptr || !m_window->isVisible()) return;
  QPropertyAnimation fade(m_window, "windowOpacity");
  fade.setDuration(1000);
  fade.setStartValue(m_window->windowOpacity());
  fade.setEndValue(0.0);
  QEventLoop wait;
  QObject::connect(&fade, &QPropertyAnimation::finished, &wait, &QEventLoop::quit);
  fade.start();
  // A local event loop runs the animation to its end while ignoring user input, so fade_out
  // returns only once the window is fully transparent.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  m_window->hide();
}

void QtShellHost::end_program() {
  // _Exit skips static destructors and atexit handlers, so the stdio buffers are flushed here
  // first or their pending output would be lost.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace gridlark::ui
