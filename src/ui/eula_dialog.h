#pragma once
// The licence agreement shown on the first start: ten labels of agreement text, a
// language choice (French or English) and the two answers, accept or refuse. It can be
// closed only by one of those answers. From the keyboard: Alt+A accepts, Alt+R refuses,
// Ctrl+L switches the language.

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;

namespace gridlark::ui {

class ClickableLabel;

enum class LicenceAnswer { Accepted, Refused };

class EulaDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog in French (language() == "Fr"), centred on the screen, not shown.
  // Its picture and icon come from the program folder; without them it keeps a plain
  // dark background and the system's icon.
  explicit EulaDialog(QWidget* parent = nullptr);

  // "Fr" or "En": the language the dialog is showing.
  QString language() const { return m_language; }

  // Empty until one of the two answers has been clicked.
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
  ClickableLabel* m_accept = nullptr;
  ClickableLabel* m_to_english = nullptr;
  ClickableLabel* m_to_french = nullptr;
  ClickableLabel* m_refuse = nullptr;
  QPixmap m_picture;
  QString m_language;
  std::optional<LicenceAnswer> m_answer;
  bool m_can_close = false;
};

// Shows the agreement without making it modal and waits, in a local event loop so that
// the rest of the program keeps running, until the player answers. set_language is
// called with "Fr" as the dialog opens and with "En" or "Fr" at each switch, so the
// game's language follows the dialog as it changes. When the application quits before
// an answer is given, the agreement counts as refused.
LicenceAnswer run_licence_agreement(const std::function<void(const std::string& language)>& set_language,
                                    QWidget* parent = nullptr);

}  // namespace gridlark::ui
