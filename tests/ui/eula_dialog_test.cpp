#include "ui/eula_dialog.h"

#include "ui/clickable_label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridlark::ui {
namespace {

const QString kAcceptFr = QString::fromUtf8("J'accepte le contract et désire utiliser le logiciel");
const QString kRefuseFr = QString::fromUtf8("Je refuse le contract et désire quitter");
const QString kAcceptEn = QStringLiteral("I accept the licence agreement and wish to use the software");
const QString kRefuseEn = QStringLiteral("I refuse the licence agreement and wish to quit");

QLabel* control(const QWidget& dialog, const char* name) {
  auto* found = dialog.findChild<QLabel*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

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
  for (int i = 1; i <= 10; ++i) {
    texts.push_back(control(dialog, QStringLiteral("paragraph_%1").arg(i).toLatin1().constData())->text());
  }
  return texts;
}

EulaDialog* open_agreement() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<EulaDialog*>(window); dialog != nullptr && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

TEST(EulaDialog, OpensInFrenchAndSwitchesToEnglishAndBack) {
  EulaDialog dialog;
  std::vector<QString> switches;
  QObject::connect(&dialog, &EulaDialog::languageChanged,
                   [&switches](const QString& language) { switches.push_back(language); });
  dialog.show();
  QLabel* to_english = control(dialog, "to_english");
  QLabel* to_french = control(dialog, "to_french");

  EXPECT_EQ(dialog.language(), "Fr");
  EXPECT_EQ(dialog.windowTitle(), "Contrat de licence");
  EXPECT_EQ(control(dialog, "accept")->text(), kAcceptFr);
  EXPECT_EQ(control(dialog, "refuse")->text(), kRefuseFr);
  EXPECT_TRUE(to_english->isVisible());
  EXPECT_FALSE(to_french->isVisible());
  EXPECT_EQ(to_english->text(), "English as default");
  const std::vector<QString> french = agreement_texts(dialog);

  click(to_english);
  EXPECT_EQ(dialog.language(), "En");
  EXPECT_EQ(dialog.windowTitle(), "Licence Agreement");
  EXPECT_EQ(control(dialog, "accept")->text(), kAcceptEn);
  EXPECT_EQ(control(dialog, "refuse")->text(), kRefuseEn);
  EXPECT_FALSE(to_english->isVisible());
  EXPECT_TRUE(to_french->isVisible());
  EXPECT_EQ(to_french->text(), QString::fromUtf8("Logiciel en français s.v.p."));
  const std::vector<QString> english = agreement_texts(dialog);
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_FALSE(english[i].isEmpty()) << "paragraph " << i + 1;
    EXPECT_NE(english[i], french[i]) << "paragraph " << i + 1;
  }

  click(to_french);
  EXPECT_EQ(dialog.language(), "Fr");
  EXPECT_EQ(dialog.windowTitle(), "Contrat de licence");
  EXPECT_EQ(agreement_texts(dialog), french);
  EXPECT_EQ(control(dialog, "accept")->text(), kAcceptFr);
  EXPECT_TRUE(to_english->isVisible());
  EXPECT_FALSE(to_french->isVisible());
  EXPECT_EQ(switches, (std::vector<QString>{"En", "Fr"}));
}

TEST(EulaDialog, EveryTextFitsItsLabelInBothLanguages) {
  EulaDialog dialog;
  dialog.show();
  for (const char* language_button : {"to_english", "to_french"}) {
    for (int i = 1; i <= 10; ++i) {
      const QLabel* label = control(dialog, QStringLiteral("paragraph_%1").arg(i).toLatin1().constData());
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << dialog.language().toStdString() << " Label" << i << ": " << label->text().toStdString();
    }
    for (const char* name : {"accept", "refuse", "to_english", "to_french"}) {
      const QLabel* button = control(dialog, name);
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                button->contentsRect().width())
          << dialog.language().toStdString() << " " << name;
      EXPECT_TRUE(button->font().bold()) << name;
    }
    click(control(dialog, language_button));
  }
}

TEST(EulaDialog, SitsAtTheDesignGeometryWithoutACloseButton) {
  EulaDialog dialog;
  EXPECT_EQ(dialog.size(), QSize(691, 407));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  const struct {
    const char* name;
    QRect place;
  } cases[] = {
      {"paragraph_1", {8, 8, 673, 17}},       {"paragraph_2", {8, 32, 673, 33}},
      {"paragraph_10", {8, 320, 673, 23}},    {"accept", {12, 368, 291, 18}},
      {"to_english", {306, 368, 147, 18}}, {"to_french", {306, 368, 147, 18}},
      {"refuse", {456, 368, 223, 18}},
  };
  for (const auto& c : cases) EXPECT_EQ(control(dialog, c.name)->geometry(), c.place) << c.name;
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST(EulaDialog, RefusesEveryCloseOtherThanTheTwoAnswers) {
  EulaDialog dialog;
  dialog.show();
  EXPECT_FALSE(dialog.close());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  dialog.reject();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.answer().has_value());

  click(control(dialog, "accept"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.answer(), LicenceAnswer::Accepted);
}

TEST(RunLicenceAgreement, FollowsTheLanguageLiveAndReturnsTheAcceptance) {
  std::vector<std::string> languages;
  int ticks_while_waiting = 0;
  QTimer other_timer;
  QObject::connect(&other_timer, &QTimer::timeout, [&ticks_while_waiting] { ++ticks_while_waiting; });
  other_timer.start(1);
  QTimer::singleShot(20, [] {
    EulaDialog* dialog = open_agreement();
    ASSERT_NE(dialog, nullptr);
    click(control(*dialog, "to_english"));
    click(control(*dialog, "to_french"));
    click(control(*dialog, "to_english"));
    click(control(*dialog, "accept"));
  });

  const LicenceAnswer answer =
      run_licence_agreement([&languages](const std::string& language) { languages.push_back(language); });

  EXPECT_EQ(answer, LicenceAnswer::Accepted);
  EXPECT_EQ(languages, (std::vector<std::string>{"Fr", "En", "Fr", "En"}));
  EXPECT_GT(ticks_while_waiting, 0) << "the program's timers run while the dialog waits";
  EXPECT_EQ(open_agreement(), nullptr);
}

TEST(RunLicenceAgreement, ReturnsTheRefusal) {
  std::vector<std::string> languages;
  QTimer::singleShot(0, [] {
    EulaDialog* dialog = open_agreement();
    ASSERT_NE(dialog, nullptr);
    dialog->close();
    click(control(*dialog, "refuse"));
  });

  const LicenceAnswer answer =
      run_licence_agreement([&languages](const std::string& language) { languages.push_back(language); });

  EXPECT_EQ(answer, LicenceAnswer::Refused);
  EXPECT_EQ(languages, (std::vector<std::string>{"Fr"}));
}

}  // namespace
}  // namespace gridlark::ui
