/*
 * Turns the core's help texts into HTML for two read-only pages of a tabbed, non-modal dialog. The
 * constructor builds the tabs with no text, set_pages fills the titles, accessible names and both
 * pages, and show_topic brings one page forward with the keyboard focus.
 */
#include "ui/help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/text.h"

namespace gridlark::ui {
namespace {

// Escaping shows a '<' or '&' in the texts as typed rather than reading it as markup.
QString escaped(const std::string& cp1252) { return to_qstring(cp1252).toHtmlEscaped(); }

QString how_to_play_html(const HelpPages& pages) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(pages.how_to_play_title));
  for (const HelpSection& section : pages.how_to_play) {
    html += QStringLiteral("<h3>%1</h3>").arg(escaped(section.heading));
    for (const std::string& paragraph : section.paragraphs) html += QStringLiteral("<p>%1</p>").arg(escaped(paragraph));
  }
  return html;
}

QString shortcuts_html(const HelpPages& pages) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(pages.shortcuts_title));
  for (const KeyTable& table : pages.shortcuts) {
    // A table without rows gets no heading either.
    if (table.rows.empty()) continue;
    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"4\">").arg(escaped(table.heading));
    for (const KeyHelp& row : table.rows) {
      html += QStringLiteral("<tr><td style=\"white-space: nowrap\"><b>%1</b></td><td>%2</td></tr>")
                  .arg(escaped(row.keys), escaped(row.action));
    }
    html += QStringLiteral("</table>");
  }
  return html;
}

QTextBrowser* make_page(QWidget* parent, const char* name) {
  auto* browser = new QTextBrowser(parent);
  browser->setObjectName(QString::fromLatin1(name));
  // Links are not followed, so a click never replaces the page.
  browser->setOpenLinks(false);
  browser->setFocusPolicy(Qt::StrongFocus);
  // A caret the arrow keys move: a screen reader reads the line it comes to.
  browser->setTextInteractionFlags(browser->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  return browser;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("help_window"));
  setModal(false);
  resize(640, 560);

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName(QStringLiteral("help_pages"));
  m_how_to_play = make_page(m_tabs, "how_to_play");
  m_shortcuts = make_page(m_tabs, "keyboard_shortcuts");
  // Tab 0 holds How to play and tab 1 the shortcuts, the order set_pages relies on; both stay
  // untitled until then.
  m_tabs->addTab(m_how_to_play, QString());
  m_tabs->addTab(m_shortcuts, QString());

  m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close, like Escape, rejects, which hides the dialog without destroying it, so show_topic can
  // show it again.
  connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(m_buttons);
}

void HelpWindow::set_pages(const HelpPages& pages) {
  setWindowTitle(to_qstring(pages.window_title));
  const QString how_to_play = to_qstring(pages.how_to_play_title);
  const QString shortcuts = to_qstring(pages.shortcuts_title);
  m_tabs->setTabText(0, how_to_play);
  m_tabs->setTabText(1, shortcuts);
  m_tabs->setAccessibleName(to_qstring(pages.window_title));
  m_how_to_play->setAccessibleName(how_to_play);
  m_shortcuts->setAccessibleName(shortcuts);
  m_how_to_play->setHtml(how_to_play_html(pages));
  m_shortcuts->setHtml(shortcuts_html(pages));
  m_buttons->button(QDialogButtonBox::Close)->setText(to_qstring(pages.close_button));
}

void HelpWindow::show_topic(HelpTopic topic) {
  QTextBrowser* shown = page(topic);
  m_tabs->setCurrentWidget(shown);
  // Each time it opens, the page reads from its top rather than from where the caret last stood.
  shown->moveCursor(QTextCursor::Start);
  show();
  raise();
  activateWindow();
  shown->setFocus();
}

HelpTopic HelpWindow::topic() const {
  // Any page other than the shortcuts counts as How to play.
  return m_tabs->currentWidget() == m_shortcuts ? HelpTopic::KeyboardShortcuts : HelpTopic::HowToPlay;
}

QTextBrowser* HelpWindow::page(HelpTopic topic) const {
  return topic == HelpTopic::KeyboardShortcuts ? m_shortcuts : m_how_to_play;
}

}  // namespace gridlark::ui
