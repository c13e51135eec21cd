// The help and About windows in each language: they open, name the version, show every
// shortcut they are given, and are used from the keyboard.

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language.h"
#include "core/shell/help_texts.h"
#include "core/update/web_commands.h"
#include "core/version.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// The two language codes that each per-language test below loops over, with SCOPED_TRACE naming
// the one that failed.
const std::vector<std::string_view> kLanguages = {kEnglishCode, kFrenchCode};
// The version string that the help window's title and the About window's name label must both
// contain.
const QString kVersion = QString::fromLatin1(kAppVersion);

// A key pressed and released on the widget that has the keyboard focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A fatal assertion inside this helper returns only from the helper, so the calling test goes on
  // with no keys sent.
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  // Both events go through sendEvent synchronously, so their effects can be checked right after
  // press returns without running the event loop.
  QKeyEvent down(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &up);
}

void make_active(QWidget& window) {
  // Activation may land only after queued events are handled, so the loop pumps the event loop at
  // most 50 times until the window reports itself active.
  QApplication::setActiveWindow(&window);
  for (int i = 0; i < 50 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &window);
}

// Takes the first push button other than the About home-page button as the Close button; nullptr
// when there is none.
QPushButton* close_button(QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->objectName() != QStringLiteral("about_home_page")) return button;
  return nullptr;
}

TEST(HelpWindow, OpensOnEitherTopicInEachLanguageAndNamesTheVersion) {
  for (const std::string_view language : kLanguages) {
    SCOPED_TRACE(std::string(language));
    // The help pages are built from that language's menu entries with an empty second argument,
    // the same way in both tests.
    const HelpPages pages = help_pages(language, menu_entries(language, {}));
    HelpWindow window;
    window.set_pages(pages);

    // show_topic alone is expected to show the window, since no show() precedes the visibility
    // check.
    window.show_topic(HelpTopic::HowToPlay);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowTitle().contains(kVersion));
    EXPECT_EQ(window.topic(), HelpTopic::HowToPlay);
    const QString how_to_play = window.page(HelpTopic::HowToPlay)->toPlainText();
    // Each section heading of the pages handed in must appear in the rendered plain text.
    for (const HelpSection& section : pages.how_to_play) EXPECT_TRUE(how_to_play.contains(to_qstring(section.heading)));

    window.show_topic(HelpTopic::KeyboardShortcuts);
    EXPECT_EQ(window.topic(), HelpTopic::KeyboardShortcuts);
    const QString shortcuts = window.page(HelpTopic::KeyboardShortcuts)->toPlainText();
    for (const KeyTable& table : pages.shortcuts)
      for (const KeyHelp& row : table.rows) {
        EXPECT_TRUE(shortcuts.contains(to_qstring(row.keys))) << row.keys;
        EXPECT_TRUE(shortcuts.contains(to_qstring(row.action))) << row.action;
      }
    // Beyond the table rows, the shortcuts page must spell this key pair in exactly this form.
    EXPECT_TRUE(shortcuts.contains(QStringLiteral("Ctrl+Shift+Z, Ctrl+Y")));

    // What a screen reader names: the pages by their titles, the button by its caption.
    EXPECT_EQ(window.page(HelpTopic::HowToPlay)->accessibleName(), to_qstring(pages.how_to_play_title));
    EXPECT_EQ(window.page(HelpTopic::KeyboardShortcuts)->accessibleName(), to_qstring(pages.shortcuts_title));
    // Checked before dereferencing, since close_button can return nullptr.
    ASSERT_NE(close_button(window), nullptr);
    EXPECT_EQ(close_button(window)->text(), to_qstring(pages.close_button));
  }
}

TEST(HelpWindow, IsUsedFromTheKeyboard) {
  HelpWindow window;
  window.set_pages(help_pages(kEnglishCode, menu_entries(kEnglishCode, {})));
  window.show_topic(HelpTopic::HowToPlay);
  make_active(window);
  // The topic is shown again once the window is active; the check below expects that page to hold
  // the keyboard focus then.
  window.show_topic(HelpTopic::HowToPlay);
  EXPECT_EQ(QApplication::focusWidget(), window.page(HelpTopic::HowToPlay));
  EXPECT_TRUE(window.page(HelpTopic::HowToPlay)->toPlainText().contains(QStringLiteral("Playing with a screen reader")));

  // The arrows move a caret through the text, line by line, for a screen reader to read.
  QTextBrowser* text = window.page(HelpTopic::HowToPlay);
  // Key_Down must move the caret forward from wherever it starts.
  const int start = text->textCursor().position();
  press(Qt::Key_Down);
  EXPECT_GT(text->textCursor().position(), start);

  // Ctrl+Tab is expected to switch from How to play to the shortcuts topic.
  press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window.topic(), HelpTopic::KeyboardShortcuts);

  // Tab reaches the Close button, which Space presses.
  QPushButton* close = close_button(window);
  ASSERT_NE(close, nullptr);
  // From the shortcuts page, at most four Tab presses may pass before Close holds the focus.
  for (int i = 0; i < 4 && QApplication::focusWidget() != close; ++i) press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), close);
  press(Qt::Key_Space);
  EXPECT_FALSE(window.isVisible());

  window.show_topic(HelpTopic::KeyboardShortcuts);
  make_active(window);
  // Focus is put back on the page so that Escape is sent to it rather than to the Close button
  // pressed earlier.
  window.page(HelpTopic::KeyboardShortcuts)->setFocus();
  press(Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindow, NamesTheGameVersionLicenceHomePageAndCreditsInEachLanguage) {
  for (const std::string_view language : kLanguages) {
    SCOPED_TRACE(std::string(language));
    const AboutText about = about_text(language);
    // An empty pixmap is enough, as only texts and buttons are checked.
    AboutWindow window{QPixmap()};
    window.set_text(about);
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), to_qstring(about.window_title));

    // A missing label yields an empty string, so the contains checks fail instead of dereferencing
    // null.
    const auto label = [&](const char* name) {
      const auto* found = window.findChild<QLabel*>(QString::fromLatin1(name));
      return found != nullptr ? found->text() : QString();
    };
    EXPECT_TRUE(label("about_name").contains(kVersion));
    EXPECT_TRUE(label("about_licence").contains(QStringLiteral("GPL-3.0-or-later")));
    auto* home_page = window.findChild<QPushButton*>(QStringLiteral("about_home_page"));
    ASSERT_NE(home_page, nullptr);
    EXPECT_EQ(home_page->text(), to_qstring(builtin_web_addresses().home_page));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(home_page);
    // The button's accessible name is the address alone, not the address repeated with its label.
    EXPECT_EQ(button->text(QAccessible::Name), home_page->text()) << "the address, once";
    const auto labels = button->relations(QAccessible::Label);
    // Exactly one Label relation must exist, and it must point at the label widget beside the
    // button.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), label("about_home_page_label")) << "named by its label";
    const QString credits = window.findChild<QTextBrowser*>(QStringLiteral("about_credits"))->toPlainText();
    for (const char* credit : {"SCOWL", "MPL-2.0", "Dicollecte", "Comic Neue", "DejaVu Sans"})
      EXPECT_TRUE(credits.contains(QString::fromLatin1(credit))) << credit;
  }
}

TEST(AboutWindow, TheHomePageAndCloseArePressedFromTheKeyboard) {
  AboutWindow window{QPixmap()};
  window.set_text(about_text(kFrenchCode));
  window.show();
  make_active(window);

  // Counts homePageRequested emissions, so one Space press must give exactly 1 and leave the
  // window open.
  int asked = 0;
  QObject::connect(&window, &AboutWindow::homePageRequested, [&asked] { ++asked; });
  auto* home_page = window.findChild<QPushButton*>(QStringLiteral("about_home_page"));
  home_page->setFocus();
  press(Qt::Key_Space);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window.isVisible());

  // Focus is still on the home-page button here, so Escape must close the window from any control.
  press(Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace gridlark::ui
