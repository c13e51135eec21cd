#pragma once
// The licence window of the first start: ten labels that say what the licence says (the
// game is free software under GPL-3.0-or-later, what that allows, where the full text is),
// a language choice (French or English) and the two answers, Continue and Quit. It can be
// closed only by one of those answers. Its three buttons are push buttons that take the
// keyboard focus (Tab goes from one to the next, Space or Enter presses the one focused, and
// Continue is the default); Alt+C continues, Alt+Q quits and Ctrl+L switches the language.

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace gridlark::ui {

enum class LicenceAnswer { Accepted, Refused };

class EulaDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog in the language of the code ("Fr" French, anything else English),
  // centred on the screen, not shown, its Continue button focused. Its picture and icon come
  // from the program folder; without them it keeps a plain dark background and the system's
  // icon.
  explicit EulaDialog(std::string_view language_code, QWidget* parent = nullptr);

  // "Fr" or "En": the language the dialog is showing.
  QString language() const { return m_language; }

  // Empty until one of the two answers has been pressed: Continue accepts, Quit refuses.
  std::optional<LicenceAnswer> answer() const { return m_answer; }

  // Escape and every other rejection are ignored while no answer has been given.
  void reject() override;

 signals:
  // After each switch of language, with the new language().
  void languageChanged(const QString& language);

 protected:
  // A close request that is not one of the two answers is refused without a word.
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The agreement in the other language; the button offers the way back.
  void switch_to_english();
  void switch_to_french();

  void show_texts(bool english);
  void finish(LicenceAnswer answer);
  void fit_fonts();

  std::array<QLabel*, 10> m_labels{};
  QPushButton* m_accept = nullptr;
  QPushButton* m_to_english = nullptr;
  QPushButton* m_to_french = nullptr;
  QPushButton* m_refuse = nullptr;
  QPixmap m_picture;
  QString m_language;
  std::optional<LicenceAnswer> m_answer;
  bool m_can_close = false;
};

// Shows the licence window in the language of the code without making it modal and waits,
// in a local event loop so that the rest of the program keeps running, until the player
// answers. set_language is called with the dialog's language ("Fr" or "En") as it opens and
// at each switch, so the game's language follows the dialog as it changes. When the
// application quits before an answer is given, the answer counts as Quit.
LicenceAnswer run_licence_agreement(std::string_view language_code,
                                    const std::function<void(const std::string& language)>& set_language,
                                    QWidget* parent = nullptr);

}  // namespace gridlark::ui
