#pragma once
// The game's language as the application around the window carries it: Qt's own
// translations (the texts of its dialogs, context menus and standard buttons), the locale in
// which numbers and dates are written and that assistive technology is told, and the name a
// window without a title of its own bears. The window's own texts come from the core.

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QTranslator;
class QWidget;

namespace gridlark::ui {

// The game's language on this desktop: the core's rule applied to the locale variables
// (LC_ALL, LC_MESSAGES, LANG) of the environment. "Fr" or "En".
std::string desktop_language();

// The locale of the game's language: the desktop's own locale when it speaks that language
// (so that a Canadian desktop keeps its conventions), else French of France or English of
// the United Kingdom.
QLocale locale_of(std::string_view language_code);

class ApplicationLanguage : public QObject {
  Q_OBJECT

 public:
  explicit ApplicationLanguage(QObject* parent = nullptr);
  ~ApplicationLanguage() override;

  // Makes the language of the code the application's: Qt's French translations installed
  // for French (and taken off for English), the default locale and that of every window
  // set to locale_of(language_code), and the application's display name the game's name in
  // that language. Nothing changes when that language is already the application's. When
  // Qt's translations are not installed, Qt's texts stay English and the rest is done.
  void apply(std::string_view language_code);

  // Follows the game's language from now on: whenever `window` changes its title, which the
  // main window does each time the language switches, applies what `language` answers.
  void follow(QWidget& window, std::function<std::string()> language);

  // The language applied last ("Fr" or "En"), and whether Qt's own texts are translated to
  // it (English always is).
  [[nodiscard]] const std::string& language() const { return m_language; }
  [[nodiscard]] bool qt_texts_translated() const { return m_translated; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<QTranslator> m_translator;
  bool m_installed = false;
  bool m_translated = true;
  std::string m_language;
  QWidget* m_window = nullptr;
  std::function<std::string()> m_language_of_game;
};

}  // namespace gridlark::ui
