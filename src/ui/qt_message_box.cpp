/*
 * Shows one modal, plain-text message box with the buttons asked for, waits for it to close, and
 * turns the button pressed into the game's MessageAnswer.
 */
#include "ui/qt_message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include "ui/text.h"

namespace gridlark::ui {

MessageAnswer QtMessageBox::show(std::string_view text, std::string_view title,
                                 MessageButtons buttons) {
  // The parent is held through a QPointer, so a parent window already destroyed gives a null
  // parent and the box opens on its own.
  QMessageBox box(m_parent.data());
  box.setIcon(QMessageBox::NoIcon);
  // Plain text keeps any markup-like characters in the message from being read as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setText(to_qstring(text));
  // Without a title of its own, a box bears the game's name in the game's language.
  box.setWindowTitle(title.empty() ? QGuiApplication::applicationDisplayName() : to_qstring(title));

  // The answer for a box dismissed without one of its buttons; each case below sets it to the
  // answer of its escape button.
  MessageAnswer closed = MessageAnswer::Ok;
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      closed = MessageAnswer::Cancel;
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      closed = MessageAnswer::No;
      break;
  }

  box.exec();
  // A button outside the four, or no button at all, falls to the default and answers the box's
  // closed value.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return closed;
  }
}

}  // namespace gridlark::ui
