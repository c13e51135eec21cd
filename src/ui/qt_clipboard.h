#pragma once
// The desktop's clipboard, through Qt.

#include "core/platform/platform.h"

namespace gridlark::ui {

class QtClipboard : public Clipboard {
 public:
  // The application's clipboard; a QGuiApplication must exist.
  void set_text(std::string_view text) override;
};

}  // namespace gridlark::ui
