#pragma once
// Start-up and quit on the desktop: the licence dialog, the fade-out and the end.

#include <QPointer>
#include <QWidget>

#include "core/platform/platform.h"

namespace gridlark::ui {

class QtShellHost : public ShellHost {
 public:
  // The window to fade at Quit; may be set after construction.
  void set_window(QWidget* window) { m_window = window; }

  bool show_licence_agreement(std::string_view language_code, const std::function<void(const std::string&)>& set_language) override;
  void fade_out() override;
  void end_program() override;

 private:
  QPointer<QWidget> m_window;
};

}  // namespace gridlark::ui
