// The Qt message box: texts, the default title, and each button's answer.
#include "ui/qt_message_box.h"

#include "ui/application_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridlark::ui {
namespace {

// What the box showed when it was answered: its text, title, buttons and parent.
struct Seen {
  QString text;
  QString title;
  QMessageBox::StandardButtons buttons;
  QWidget* parent = nullptr;
};

// Shows a box and answers it, once it is up, by clicking `press` (or with the Escape key
// when `press` is NoButton).
MessageAnswer show_and_answer(QtMessageBox& service, std::string_view text, std::string_view title,
                              MessageButtons buttons, QMessageBox::StandardButton press, Seen& seen) {
  // show runs a modal loop and does not return until the box is closed, so a 5 ms timer started
  // beforehand finds the box from inside that loop.
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // Stopped at once, so a box is answered only once.
    poll.stop();
    seen = {box->text(), box->windowTitle(), box->standardButtons(), box->parentWidget()};
    if (press == QMessageBox::NoButton) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &escape);
    } else {
      // Clicks the requested standard button; the press must be one of the buttons shown.
      box->button(press)->click();
    }
  });
  poll.start();
  return service.show(text, title, buttons);
}

// Without a title of its own, a box bears the game's name in the game's language.
TEST(QtMessageBox, ShowsTheTextAndTheGamesNameWhenNoTitleIsGiven) {
  QWidget window;
  QtMessageBox service;
  service.set_parent(&window);
  Seen seen;
  ApplicationLanguage language;
  // The default title follows the language applied at the time the box is shown.
  language.apply("Fr");
  show_and_answer(service, "x", "", MessageButtons::Ok, QMessageBox::Ok, seen);
  EXPECT_EQ(seen.title, QStringLiteral("Grillemots"));
  language.apply("En");
  // The text is passed as the byte \xE9 and must reach the box as é.
  EXPECT_EQ(show_and_answer(service, "Le mot n'est pas correct \xE9", "", MessageButtons::Ok,
                            QMessageBox::Ok, seen),
            MessageAnswer::Ok);
  EXPECT_EQ(seen.text, QStringLiteral("Le mot n'est pas correct é"));
  EXPECT_EQ(seen.title, QStringLiteral("Gridlark"));
  EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // The box is a child of the widget given to set_parent.
  EXPECT_EQ(seen.parent, &window);

  // A title that is given is shown as is, with \xE0 appearing as à.
  show_and_answer(service, "x", "Mise \xE0 jour", MessageButtons::Ok, QMessageBox::Ok, seen);
  EXPECT_EQ(seen.title, QStringLiteral("Mise à jour"));
}

TEST(QtMessageBox, AnswersWithTheButtonPressedOrTheCancelAnswerOnEscape) {
  struct Case {
    MessageButtons buttons;
    QMessageBox::StandardButton press;
    QMessageBox::StandardButtons shown;
    MessageAnswer answer;
  };
  // Escape answers Ok when Ok is the only button, Cancel for Ok/Cancel, and No for Yes/No.
  const std::vector<Case> cases = {
      {MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
      {MessageButtons::Ok, QMessageBox::NoButton, QMessageBox::Ok, MessageAnswer::Ok},
      {MessageButtons::OkCancel, QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Ok},
      {MessageButtons::OkCancel, QMessageBox::Cancel, QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::OkCancel, QMessageBox::NoButton, QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::YesNo, QMessageBox::Yes, QMessageBox::Yes | QMessageBox::No, MessageAnswer::Yes},
      {MessageButtons::YesNo, QMessageBox::No, QMessageBox::Yes | QMessageBox::No, MessageAnswer::No},
      {MessageButtons::YesNo, QMessageBox::NoButton, QMessageBox::Yes | QMessageBox::No, MessageAnswer::No},
  };
  // This service has no parent set.
  QtMessageBox service;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "buttons " << static_cast<int>(c.buttons) << ", press " << c.press);
    Seen seen;
    EXPECT_EQ(show_and_answer(service, "?", "", c.buttons, c.press, seen), c.answer);
    EXPECT_EQ(seen.buttons, c.shown);
  }
}

}  // namespace
}  // namespace gridlark::ui
