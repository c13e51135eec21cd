#pragma once
// The game's message boxes: modal Qt boxes over the main window.

#include <QPointer>
#include <QWidget>

#include "core/platform/platform.h"

namespace gridlark::ui {

class QtMessageBox : public MessageBoxService {
 public:
  // The boxes are application-modal and centred over `parent` when there is one. The parent
  // can be given later, once the main window exists.
  explicit QtMessageBox(QWidget* parent = nullptr) : m_parent(parent) {}
  void set_parent(QWidget* parent) { m_parent = parent; }

  // Shows the text with the buttons asked for and waits, processing events, until the
  // user answers. An empty title shows the application's title, "Gridlark". A box closed
  // without a button answers Ok for an Ok box, Cancel for OkCancel and No for YesNo.
  MessageAnswer show(std::string_view text, std::string_view title, MessageButtons buttons) override;

 private:
  QPointer<QWidget> m_parent;
};

}  // namespace gridlark::ui
