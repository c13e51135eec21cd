/*
 * Carries the game's language into Qt itself. apply() swaps Qt's French catalogue in or out, sets
 * the default locale and every open window's locale, and sets the display name, doing nothing when
 * the language is already applied. follow() treats a window's title change as the sign that the
 * language switched and asks the stored function which language to apply each time. The destructor
 * takes off the event filter and any translator this object installed.
 */
#include "ui/application_language.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>

#include "core/language.h"

namespace gridlark::ui {

std::string desktop_language() {
  return std::string(language_from_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

// Any code that is_french rejects counts as English, here and in apply.
QLocale locale_of(std::string_view language_code) {
  const QLocale::Language language = is_french(language_code) ? QLocale::French : QLocale::English;
  const QLocale desktop = QLocale::system();
  if (desktop.language() == language) return desktop;
  return is_french(language_code) ? QLocale(QLocale::French, QLocale::France)
                                  : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

ApplicationLanguage::ApplicationLanguage(QObject* parent)
    : QObject(parent), m_translator(std::make_unique<QTranslator>()) {}

ApplicationLanguage::~ApplicationLanguage() {
  if (m_window != nullptr) m_window->removeEventFilter(this);
  if (m_installed) QCoreApplication::removeTranslator(m_translator.get());
}

void ApplicationLanguage::apply(std::string_view language_code) {
  // The code is reduced to one of the two codes before comparing, so a second call for the same
  // language returns before touching the translator or the locale.
  const std::string language(is_french(language_code) ? kFrenchCode : kEnglishCode);
  if (language == m_language) return;
  m_language = language;

  // One QTranslator is reused, so it is taken off before loading again. m_translated starts true
  // because English needs no catalogue.
  if (m_installed) QCoreApplication::removeTranslator(m_translator.get());
  m_installed = false;
  m_translated = true;
  if (is_french(language)) {
    // qt_fr gathers the catalogues of Qt's modules; qtbase_fr alone holds the widgets' texts.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase_fr is tried only when qt_fr fails; if both fail, nothing is installed and only Qt's
    // own texts stay English.
    m_translated = m_translator->load(QStringLiteral("qt_fr"), folder) ||
                   m_translator->load(QStringLiteral("qtbase_fr"), folder);
    if (m_translated) m_installed = QCoreApplication::installTranslator(m_translator.get());
  }

  const QLocale locale = locale_of(language);
  QLocale::setDefault(locale);
  // Only windows open now are set here; later ones start from the default set above.
  for (QWidget* window : QApplication::topLevelWidgets()) window->setLocale(locale);
  const std::string_view name = game_name(language);
  QGuiApplication::setApplicationDisplayName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void ApplicationLanguage::follow(QWidget& window, std::function<std::string()> language) {
  // One window is followed at a time: the previous one's filter comes off first.
  if (m_window != nullptr) m_window->removeEventFilter(this);
  m_window = &window;
  m_language_of_game = std::move(language);
  window.installEventFilter(this);
  // Applies at once, without waiting for a first title change.
  apply(m_language_of_game());
}

bool ApplicationLanguage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::WindowTitleChange && m_language_of_game)
    apply(m_language_of_game());
  // The filter never consumes an event; every event goes on to the base class.
  return QObject::eventFilter(watched, event);
}

}  // namespace gridlark::ui
