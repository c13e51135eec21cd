/*
 * Tests the licence dialog by finding its controls through their object names (accept, refuse,
 * to_english, to_french, paragraph_1 to paragraph_10) and driving them with mouse events, key
 * clicks and direct calls. Small helpers read the text of a button or label, gather the ten
 * paragraphs in order, and find the visible dialog among the top-level windows. The
 * run_licence_agreement tests need that last helper because the function opens its own dialog,
 * which the test reaches from a timer. A table of wordings per language lists the phrases the text
 * must contain and the claims it must never make.
 */
#include "ui/eula_dialog.h"


#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridlark::ui {
namespace {

QWidget* control(const QWidget& dialog, const char* name) {
  auto* found = dialog.findChild<QWidget*>(QString::fromLatin1(name));
  // A missing name is recorded as a test failure, but the test goes on and the caller receives
  // null.
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Returns the caption of a button or the text of a label; any other kind of widget, or a missing
// one, gives an empty string.
QString text_of(const QWidget& dialog, const char* name) {
  const QWidget* widget = control(dialog, name);
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return {};
}

// Sends a left press and then a release 5 pixels into the widget, so the button sees a click
// without a real mouse or keyboard focus.
void click(QWidget* target) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

std::vector<QString> agreement_texts(const QWidget& dialog) {
  std::vector<QString> texts;
  // Always ten entries, paragraph_1 to paragraph_10 in order, so two languages' lists can be
  // compared index by index.
  for (int i = 1; i <= 10; ++i) texts.push_back(text_of(dialog, QStringLiteral("paragraph_%1").arg(i).toLatin1().constData()));
  return texts;
}

QString whole_text(const QWidget& dialog) {
  QStringList texts;
  for (const QString& text : agreement_texts(dialog)) texts << text;
  // Joined with spaces so that a phrase can be searched across the whole agreement at once.
  return texts.join(QLatin1Char(' '));
}

// Only a visible dialog counts, so one that has already been answered and hidden is not found. The
// timer callbacks use this to reach the dialog that run_licence_agreement opens, and one test
// checks that no dialog stays open after the call.
EulaDialog* open_agreement() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<EulaDialog*>(window); dialog != nullptr && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// What each language's window must say of the licence, and what it must never claim.
struct Wording {
  const char* language;
  const char* title;
  const char* accept;
  const char* refuse;
  // Phrases that must appear as given, case included.
  std::vector<const char*> says;
  // Phrases that must not appear in any case.
  std::vector<const char*> never;
};

// Each language's forbidden list holds the other language's name for the program, so a paragraph
// that keeps the wrong name is caught.
const std::vector<Wording>& wordings() {
  static const std::vector<Wording> all = {
      {"En",
       "Gridlark's licence",
       "&Continue",
       "&Quit",
       {"Gridlark is free software", "GPL-3.0-or-later", "run", "study", "change", "share", "LICENSE", "About"},
       {"accept", "agree to", "by using", "Grillemots", "contract"}},
      {"Fr",
       "Licence de Grillemots",
       "&Continuer",
       "&Quitter",
       {"Grillemots est un logiciel libre", "GPL-3.0-or-later", "exécuter", "étudier", "modifier", "diffuser",
        "LICENSE", "À propos"},
       {"accepte", "en l'utilisant", "Gridlark", "contract", "contrat"}},
  };
  return all;
}

TEST(EulaDialog, SaysWhatTheLicenceSaysInTheLanguageItOpensIn) {
  for (const Wording& wording : wordings()) {
    SCOPED_TRACE(wording.language);
    EulaDialog dialog(wording.language);
    EXPECT_EQ(dialog.language(), wording.language);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(wording.title));
    EXPECT_EQ(text_of(dialog, "accept"), QString::fromUtf8(wording.accept));
    EXPECT_EQ(text_of(dialog, "refuse"), QString::fromUtf8(wording.refuse));
    const QString text = whole_text(dialog);
    for (const char* said : wording.says) EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
    for (const char* claim : wording.never)
      EXPECT_FALSE(text.contains(QString::fromUtf8(claim), Qt::CaseInsensitive)) << claim;
  }
}

TEST(EulaDialog, SwitchesBetweenTheLanguagesAndBack) {
  EulaDialog dialog("Fr");
  std::vector<QString> switches;
  QObject::connect(&dialog, &EulaDialog::languageChanged,
                   [&switches](const QString& language) { switches.push_back(language); });
  dialog.show();
  QWidget* to_english = control(dialog, "to_english");
  QWidget* to_french = control(dialog, "to_french");
  // Only the button for the other language is shown: in French the to_english one, in English the
  // to_french one.
  EXPECT_TRUE(to_english->isVisible());
  EXPECT_FALSE(to_french->isVisible());
  EXPECT_EQ(text_of(dialog, "to_english"), "English as default");
  const std::vector<QString> french = agreement_texts(dialog);

  click(to_english);
  EXPECT_EQ(dialog.language(), "En");
  EXPECT_EQ(text_of(dialog, "accept"), "&Continue");
  EXPECT_FALSE(to_english->isVisible());
  EXPECT_TRUE(to_french->isVisible());
  EXPECT_EQ(text_of(dialog, "to_french"), QString::fromUtf8("Logiciel en français s.v.p."));
  const std::vector<QString> english = agreement_texts(dialog);
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_FALSE(english[i].isEmpty()) << "paragraph " << i + 1;
    // Every English paragraph must differ from its French one, so no paragraph stays untranslated
    // after the switch.
    EXPECT_NE(english[i], french[i]) << "paragraph " << i + 1;
  }

  click(to_french);
  EXPECT_EQ(dialog.language(), "Fr");
  // Switching back restores exactly the French texts, paragraph for paragraph.
  EXPECT_EQ(agreement_texts(dialog), french);
  EXPECT_EQ(text_of(dialog, "accept"), "&Continuer");
  EXPECT_TRUE(to_english->isVisible());
  EXPECT_FALSE(to_french->isVisible());
  // languageChanged is emitted once per switch, with the new language.
  EXPECT_EQ(switches, (std::vector<QString>{"En", "Fr"}));
}

TEST(EulaDialog, EveryTextFitsInBothLanguages) {
  EulaDialog dialog("Fr");
  dialog.show();
  // Checks the French texts first; clicking to_english then moves to English for the second pass,
  // and the last click on to_french returns to French.
  for (const char* language_button : {"to_english", "to_french"}) {
    for (int i = 1; i <= 10; ++i) {
      const auto* label = qobject_cast<const QLabel*>(control(dialog, QStringLiteral("paragraph_%1").arg(i).toLatin1().constData()));
      ASSERT_NE(label, nullptr);
      // The wrapped text must need no more height than the label has, and each label must end
      // above the accept button.
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << dialog.language().toStdString() << " paragraph " << i << ": " << label->text().toStdString();
      EXPECT_LE(label->geometry().bottom(), control(dialog, "accept")->geometry().top());
    }
    for (const char* name : {"accept", "refuse", "to_english", "to_french"}) {
      const QWidget* button = control(dialog, name);
      // The '&' that marks the keyboard shortcut is removed before measuring, because it is not
      // drawn as a character.
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text_of(dialog, name).remove(QLatin1Char('&'))),
                button->contentsRect().width())
          << dialog.language().toStdString() << " " << name;
      EXPECT_TRUE(button->font().bold()) << name;
    }
    click(control(dialog, language_button));
  }
}

TEST(EulaDialog, KeepsItsSizeWithoutACloseButton) {
  EulaDialog dialog("En");
  EXPECT_EQ(dialog.size(), QSize(691, 407));
  // A minimum size equal to the maximum size keeps the dialog at 691 by 407; it cannot be resized.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST(EulaDialog, RefusesEveryCloseOtherThanTheTwoAnswers) {
  EulaDialog dialog("Fr");
  dialog.show();
  EXPECT_FALSE(dialog.close());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  dialog.reject();
  // close(), Escape and reject() all leave the dialog open with no answer; only a click on an
  // answer hides it.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.answer().has_value());

  click(control(dialog, "accept"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.answer(), LicenceAnswer::Accepted);
}

// From the keyboard alone: Continue has the focus and is the default, Tab reaches every
// answer, and the keys each button tells do what it does.
TEST(EulaDialog, IsAnsweredFromTheKeyboard) {
  for (const char* language : {"Fr", "En"}) {
    SCOPED_TRACE(language);
    EulaDialog dialog(language);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), control(dialog, "accept"));
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(dialog, "accept"))->isDefault());

    std::vector<QString> reached;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.push_back(QApplication::focusWidget()->objectName());
    }
    // From accept, Tab visits the visible language button, then refuse, then comes back to accept.
    EXPECT_EQ(reached, (std::vector<QString>{std::string(language) == "Fr" ? "to_english" : "to_french", "refuse",
                                             "accept"}));

    // A button's keys press it as a click does, with the button shown pressed a moment.
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
    // Polls because the change happens only after the button has been shown pressed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.language() != language; })) << "Ctrl+L switches";
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.language() == language; })) << "and back";
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.answer(), LicenceAnswer::Accepted) << "Enter continues";

    // A second dialog is needed because the first one has been answered and hidden.
    EulaDialog quitting(language);
    quitting.show();
    QApplication::setActiveWindow(&quitting);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quitting));
    QTest::keyClick(&quitting, Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return quitting.answer().has_value(); }));
    EXPECT_EQ(quitting.answer(), LicenceAnswer::Refused) << "Alt+Q quits";
  }
}

TEST(RunLicenceAgreement, FollowsTheLanguageLiveAndReturnsTheAcceptance) {
  std::vector<std::string> languages;
  int ticks_while_waiting = 0;
  QTimer other_timer;
  QObject::connect(&other_timer, &QTimer::timeout, [&ticks_while_waiting] { ++ticks_while_waiting; });
  // This timer fires every millisecond, so any tick counted during the call shows that other
  // timers keep running while the dialog waits for an answer.
  other_timer.start(1);
  // Runs 20 ms after the event loop starts inside run_licence_agreement, when the dialog is open,
  // and then answers it with three language switches and an accept.
  QTimer::singleShot(20, [] {
    EulaDialog* dialog = open_agreement();
    ASSERT_NE(dialog, nullptr);
    click(control(*dialog, "to_english"));
    click(control(*dialog, "to_french"));
    click(control(*dialog, "to_english"));
    click(control(*dialog, "accept"));
  });

  const LicenceAnswer answer =
      run_licence_agreement("Fr", [&languages](const std::string& language) { languages.push_back(language); });

  EXPECT_EQ(answer, LicenceAnswer::Accepted);
  // The callback gets the starting language first and then one call per switch: Fr, then En, Fr
  // and En from the three clicks.
  EXPECT_EQ(languages, (std::vector<std::string>{"Fr", "En", "Fr", "En"}));
  EXPECT_GT(ticks_while_waiting, 0) << "the program's timers run while the dialog waits";
  EXPECT_EQ(open_agreement(), nullptr);
}

TEST(RunLicenceAgreement, OpensInTheLanguageItIsGivenAndReturnsTheRefusal) {
  std::vector<std::string> languages;
  // Fires as soon as the event loop runs inside run_licence_agreement. The close attempt is
  // refused, so the click on refuse still reaches an open dialog.
  QTimer::singleShot(0, [] {
    EulaDialog* dialog = open_agreement();
    ASSERT_NE(dialog, nullptr);
    dialog->close();
    click(control(*dialog, "refuse"));
  });

  const LicenceAnswer answer =
      run_licence_agreement("En", [&languages](const std::string& language) { languages.push_back(language); });

  EXPECT_EQ(answer, LicenceAnswer::Refused);
  // Only the starting language is reported, because nothing switched it.
  EXPECT_EQ(languages, (std::vector<std::string>{"En"}));
}

}  // namespace
}  // namespace gridlark::ui
