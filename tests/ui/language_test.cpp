// The game's language all the way: Qt's own texts (dialogs, context menus, standard buttons)
// follow it through Qt's translations, numbers and the name of the game follow it, the
// switch of language carries them along, and the game's windows and menus, walked in each
// language, hold no text of the other one.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/files/file_io.h"
#include "core/game.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/about_window.h"
#include "ui/application_language.h"
#include "ui/eula_dialog.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/qt_message_box.h"
#include "ui/statistics_window.h"

namespace gridlark::ui {
namespace {

// Every text a widget and what it holds show or tell a screen reader: titles, labels,
// buttons, tips, accessible names, menu entries, list headings and choices.
void gather_texts(QWidget* widget, QStringList& texts) {
  const auto add = [&texts](const QString& text) {
    // A menu entry's shortcut follows its text after a tab.
    if (!text.isEmpty()) texts << QString(text).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  };
  QList<QWidget*> widgets{widget};
  widgets += widget->findChildren<QWidget*>();
  for (QWidget* each : widgets) {
    if (each->isWindow()) add(each->windowTitle());
    add(each->toolTip());
    add(each->accessibleName());
    if (auto* label = qobject_cast<QLabel*>(each)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(each)) add(button->text());
    if (auto* line = qobject_cast<QLineEdit*>(each)) add(line->placeholderText());
    if (auto* choices = qobject_cast<QComboBox*>(each))
      for (int i = 0; i < choices->count(); ++i) add(choices->itemText(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(each); view != nullptr && view->model() != nullptr)
      for (int column = 0; column < view->model()->columnCount(); ++column)
        add(view->model()->headerData(column, Qt::Horizontal).toString());
    for (QAction* action : each->actions()) add(action->text());
  }
}

QStringList texts_of(QWidget* widget) {
  QStringList texts;
  gather_texts(widget, texts);
  return texts;
}

// Words that give away the other language: what Qt and the game write in English where French
// was due, and the other way round.
const QStringList kEnglishTells = {"Cancel", "Copy", "Select All", "Yes", "No", "Close", "Save", "File name",
                                   "Look in", "Size", "Date Modified", "Gridlark", "Continue", "Quit",
                                   "Statistics", "Undo", "Redo"};
const QStringList kFrenchTells = {"Annuler", "Copier", "Tout sélectionner", "Oui", "Non", "Fermer",
                                  "Enregistrer", "Nom de fichier", "Taille", "Grillemots", "Continuer",
                                  "Quitter", "Statistiques", "Annuler", "Rétablir"};

// The texts that carry a word of the other language than `language`.
QStringList foreign_texts(const QStringList& texts, const std::string& language) {
  QStringList foreign;
  for (const QString& tell : language == "Fr" ? kEnglishTells : kFrenchTells) {
    const QRegularExpression word(QStringLiteral("(^|\\W)") + QRegularExpression::escape(tell) +
                                  QStringLiteral("($|\\W)"));
    for (const QString& text : texts)
      if (word.match(text).hasMatch()) foreign << tell + QStringLiteral(" in \"") + text + QStringLiteral("\"");
  }
  return foreign;
}

// Runs `open`, which shows a modal dialog and waits for it, and returns what that dialog
// showed before it was closed; nothing when no dialog came.
QStringList texts_of_modal(const std::function<void()>& open) {
  QStringList texts;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&texts, &watch] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    watch.stop();
    texts = texts_of(dialog);
    dialog->reject();
  });
  watch.start(5);
  open();
  return texts;
}

// Runs a command of the menus as the player does.
void run(MainWindow& window, MenuCommand command) {
  QAction* action = window.action_for(command);
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->isEnabled());
  action->trigger();
}

struct Game_ {
  explicit Game_(const std::string& language) {
    write_file_atomically(files.path() / "grilmo.ini", "[Settings]\r\nText language=" + language + "\r\n");
    game.load();
    write_file_atomically(files.path() / "entre.txt", corner_puzzle());
    game.restore_puzzle();
    window.sync();
    application.follow(window, [this] { return game.language_code(); });
    window.show();
  }
  ~Game_() { application.apply("En"); }

  TempFolder files;
  RecordingMessages messages;
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
  ApplicationLanguage application;
};

TEST(Language, QtsOwnTextsFollowTheGamesLanguageAndItsSwitch) {
  Game_ t("Fr");
  ASSERT_TRUE(t.application.qt_texts_translated()) << "Qt's French translations are installed";
  EXPECT_EQ(QApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  EXPECT_EQ(QLocale().toString(2.5), "2,5");
  EXPECT_EQ(t.window.locale().language(), QLocale::French);
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Grillemots");

  run(t.window, MenuCommand::English);
  EXPECT_EQ(t.game.language_code(), "En");
  EXPECT_EQ(QApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_EQ(QLocale().toString(2.5), "2.5");
  EXPECT_EQ(t.window.locale().language(), QLocale::English);
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Gridlark");

  run(t.window, MenuCommand::French);
  EXPECT_EQ(QApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Grillemots");
}

// Each window and menu of the game, opened in each language, speaks only that language:
// the menus, the help window and its context menu, the number dialog, the file dialogs of
// the exports, a message box's buttons and title, About, Statistics and the licence window.
TEST(Language, EveryWindowAndMenuSpeaksOnlyTheGamesLanguage) {
  for (const std::string language : {"Fr", "En"}) {
    SCOPED_TRACE(language);
    Game_ t(language);
    const bool french = language == "Fr";
    const auto expect_only_its_language = [&language](const char* what, const QStringList& texts) {
      EXPECT_FALSE(texts.isEmpty()) << what << " showed nothing";
      EXPECT_EQ(foreign_texts(texts, language), QStringList()) << what;
    };

    QStringList menus;
    for (QAction* action : t.window.menu_bar()->actions()) {
      menus << action->text();
      if (action->menu() != nullptr) gather_texts(action->menu(), menus);
    }
    expect_only_its_language("the menus", menus);

    run(t.window, MenuCommand::HowToPlay);
    ASSERT_NE(t.window.help_window(), nullptr);
    expect_only_its_language("the help window", texts_of(t.window.help_window()));
    QMenu* context = t.window.help_window()->page(HelpTopic::HowToPlay)->createStandardContextMenu();
    const QStringList context_texts = texts_of(context);
    EXPECT_TRUE(context_texts.contains(french ? "Copier" : "Copy")) << context_texts.join(", ").toStdString();
    expect_only_its_language("the help's context menu", context_texts);
    delete context;
    t.window.help_window()->close();

    const QStringList number = texts_of_modal([&t] { run(t.window, MenuCommand::OpenNumber); });
    EXPECT_TRUE(number.contains(french ? "Annuler" : "Cancel")) << number.join(", ").toStdString();
    expect_only_its_language("the number dialog", number);

    for (const MenuCommand export_command : {MenuCommand::ExportPdf, MenuCommand::ExportIpuz}) {
      const QStringList chosen = texts_of_modal([&t, export_command] { run(t.window, export_command); });
      EXPECT_TRUE(chosen.contains(french ? "Enregistrer" : "Save")) << chosen.join(", ").toStdString();
      expect_only_its_language("a file dialog", chosen);
    }

    QtMessageBox messages;
    messages.set_parent(&t.window);
    const QStringList box = texts_of_modal([&messages] { messages.show("?", "", MessageButtons::YesNo); });
    EXPECT_TRUE(box.contains(french ? "Oui" : "Yes")) << box.join(", ").toStdString();
    EXPECT_TRUE(box.contains(french ? "Grillemots" : "Gridlark")) << "a box without a title bears the game's name";
    expect_only_its_language("a message box", box);

    run(t.window, MenuCommand::About);
    ASSERT_NE(t.window.about_window(), nullptr);
    expect_only_its_language("About", texts_of(t.window.about_window()));
    t.window.about_window()->close();

    run(t.window, MenuCommand::Statistics);
    auto* statistics = t.window.findChild<StatisticsWindow*>(QStringLiteral("statistics"));
    ASSERT_NE(statistics, nullptr);
    expect_only_its_language("Statistics", texts_of(statistics));
    statistics->reject();

    EulaDialog licence(language);
    expect_only_its_language("the licence window", texts_of(&licence));

    const QStringList copyright = texts_of(&t.window).filter(QStringLiteral("\u00A9"));
    for (const QString& text : copyright) EXPECT_TRUE(text.contains(french ? "Grillemots" : "Gridlark")) << text.toStdString();
  }
}

}  // namespace
}  // namespace gridlark::ui
