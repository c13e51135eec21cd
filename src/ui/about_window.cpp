/*
 * Builds a non-modal About dialog: the constructor makes and lays out the widgets empty, and
 * set_text fills them from an AboutText, so until set_text is called only the icon shows. The
 * home-page address is a flat, underlined button whose click only emits homePageRequested; opening
 * the page is left to whoever is connected. Credits are rendered as escaped HTML in a text browser
 * that does not follow links.
 */
#include "ui/about_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/text.h"

namespace gridlark::ui {
namespace {

// The icon is scaled to fit a 96 by 96 box keeping its aspect ratio: a 256 by 128 pixmap becomes
// 96 by 48.
constexpr int kIconPixels = 96;

// Plain-text format keeps any markup in the core's texts from being interpreted, and mouse
// selection lets the player copy the text.
QLabel* make_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

AboutWindow::AboutWindow(const QPixmap& icon, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("about_window"));
  setModal(false);
  resize(560, 520);

  m_icon = new QLabel(this);
  m_icon->setObjectName(QStringLiteral("about_icon"));
  if (!icon.isNull()) {
    m_icon->setPixmap(icon.scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  m_name = make_label(this, "about_name");
  QFont large = m_name->font();
  // The name is drawn 1.6 times the default size, so a 10 pt font becomes 16 pt.
  large.setPointSizeF(large.pointSizeF() * 1.6);
  large.setBold(true);
  m_name->setFont(large);
  m_summary = make_label(this, "about_summary");
  m_copyright = make_label(this, "about_copyright");
  m_licence = make_label(this, "about_licence");

  m_home_page_label = make_label(this, "about_home_page_label");
  // Without wrapping, the label stays on one line beside its button in the home row.
  m_home_page_label->setWordWrap(false);
  m_home_page = new QPushButton(this);
  m_home_page->setObjectName(QStringLiteral("about_home_page"));
  m_home_page->setFlat(true);
  m_home_page->setCursor(Qt::PointingHandCursor);
  // Drawn as a link, which is what it opens.
  QFont underlined = m_home_page->font();
  underlined.setUnderline(true);
  m_home_page->setFont(underlined);
  QPalette link = m_home_page->palette();
  link.setColor(QPalette::ButtonText, link.color(QPalette::Link));
  m_home_page->setPalette(link);
  // As the label's buddy, the button gets the focus when the label's mnemonic, if its text has
  // one, is pressed.
  m_home_page_label->setBuddy(m_home_page);
  connect(m_home_page, &QPushButton::clicked, this, &AboutWindow::homePageRequested);

  m_credits = new QTextBrowser(this);
  m_credits->setObjectName(QStringLiteral("about_credits"));
  // Clicked links are not followed, so the credits never get replaced by a link's target.
  m_credits->setOpenLinks(false);

  m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close emits rejected, so the Close button and Escape both end in reject().
  connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* heading = new QVBoxLayout;
  heading->addWidget(m_name);
  heading->addWidget(m_summary);
  heading->addWidget(m_copyright);
  heading->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(m_icon, 0, Qt::AlignTop);
  top->addLayout(heading, 1);
  auto* home = new QHBoxLayout;
  home->addWidget(m_home_page_label);
  home->addWidget(m_home_page);
  home->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_licence);
  layout->addLayout(home);
  layout->addWidget(m_credits, 1);
  layout->addWidget(m_buttons);
  // Focus starts on Close, so a key press on the focused button closes the window rather than
  // opening the home page.
  m_buttons->button(QDialogButtonBox::Close)->setFocus();
}

void AboutWindow::set_text(const AboutText& about) {
  setWindowTitle(to_qstring(about.window_title));
  m_name->setText(to_qstring(about.name));
  // The picture reads as the game's name, without the version.
  m_icon->setAccessibleName(m_name->text().section(QLatin1Char(' '), 0, 0));
  m_summary->setText(to_qstring(about.summary));
  m_copyright->setText(to_qstring(about.copyright));
  m_licence->setText(to_qstring(about.licence));
  const QString label = to_qstring(about.home_page_label);
  const QString address = to_qstring(about.home_page);
  m_home_page_label->setText(label);
  m_home_page->setText(address);
  // The label names the button already (it is its buddy): a screen reader reads the two
  // together, the label then the address the button shows.

  QString html = QStringLiteral("<h3>%1</h3>").arg(to_qstring(about.credits_heading).toHtmlEscaped());
  // Each section becomes one paragraph: its heading in bold, then its paragraphs joined by single
  // spaces into one block. Every text is HTML-escaped, so characters such as < or & in the credits
  // show as written.
  for (const HelpSection& section : about.credits) {
    html += QStringLiteral("<p><b>%1</b><br>").arg(to_qstring(section.heading).toHtmlEscaped());
    for (const std::string& paragraph : section.paragraphs) html += to_qstring(paragraph).toHtmlEscaped() + QLatin1Char(' ');
    html += QStringLiteral("</p>");
  }
  m_credits->setHtml(html);
  m_credits->setAccessibleName(to_qstring(about.credits_heading));
  // The Close caption is replaced too, so it follows the language of the texts.
  m_buttons->button(QDialogButtonBox::Close)->setText(to_qstring(about.close_button));
}

}  // namespace gridlark::ui
