/*
 * Puts text on the desktop clipboard as a QString, and does nothing when Qt gives no clipboard.
 */
#include "ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/text.h"

namespace gridlark::ui {

void QtClipboard::set_text(std::string_view text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(to_qstring(text));
}

}  // namespace gridlark::ui
