/*
 * Shows the licence summary in French or English as a fixed-size dialog over a picture, with
 * Continue, Quit and a language switch. Font sizes are fitted once over the texts of both
 * languages, so switching languages never changes the layout. The dialog will not close by Escape
 * or the window frame; only the two answer buttons end it, through `finish`.
 * `run_licence_agreement` shows it and forwards each language change to a callback. It waits in a
 * local event loop until the dialog finishes and returns the answer, Refused when none was given.
 */
#include "ui/eula_dialog.h"

#include "core/files/program_folders.h"
#include "core/language.h"
#include "ui/fonts.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <vector>

namespace gridlark::ui {

namespace {

// The window title, the ten label texts in screen order (the title, then four heading and text
// pairs) and the two answer buttons' captions.
struct Texts {
  const char* caption;
  std::array<const char*, 10> labels;
  const char* accept;
  const char* refuse;
};

const QColor kAgreementColour(255, 128, 0);
const QColor kButtonColour(255, 255, 128);
// The dialog's fill when the picture cannot be loaded.
const QColor kPlainBackground(52, 40, 32);

// The largest size tried for each group; fitting only ever goes down from it.
constexpr qreal kTitlePoints = 10.0;
constexpr qreal kTextPoints = 9.0;
constexpr qreal kButtonPoints = 8.25;
// The floor: texts that still overflow here are shown at this size anyway.
constexpr qreal kSmallestPoints = 6.0;

const Texts kFrench{
    "Licence de Grillemots",
    {
        "Grillemots est un logiciel libre : licence publique générale GNU, version 3 ou ultérieure",
        "Vous êtes libre d'utiliser Grillemots : la licence ne vous demande rien pour l'exécuter et "
        "rien ici n'attend votre accord. Elle vous donne des droits ; ses conditions ne s'appliquent "
        "que si vous diffusez le programme, modifié ou non.",
        "Ce que la licence permet",
        "Vous pouvez exécuter le programme pour tout usage, étudier son fonctionnement, le modifier "
        "et en diffuser des copies, modifiées ou non. Quiconque reçoit une copie reçoit ces mêmes "
        "droits.",
        "Si vous le diffusez",
        "Les copies que vous transmettez, modifiées ou non, le sont sous cette même licence "
        "(GPL-3.0-or-later), avec leur code source et les mentions de droit d'auteur et d'absence de "
        "garantie.",
        "Aucune garantie",
        "Le programme est fourni « tel quel », SANS AUCUNE GARANTIE, dans la mesure permise par la "
        "loi : sans même la garantie implicite de qualité marchande ou d'adéquation à un usage "
        "particulier.",
        "Le texte complet",
        "Le texte complet de la licence est dans le fichier LICENSE livré avec le jeu et sur "
        "www.gnu.org/licenses/gpl-3.0.html ; la fenêtre Aide › À propos la nomme aussi. Les listes "
        "de mots ont leurs propres mentions.",
    },
    "&Continuer",
    "&Quitter",
};

const Texts kEnglish{
    "Gridlark's licence",
    {
        "Gridlark is free software: GNU General Public License, version 3 or later",
        "You are free to use Gridlark: the licence asks nothing of you to run it and nothing here "
        "waits for your agreement. It gives you rights; its conditions apply only when you share the "
        "program, changed or not.",
        "What the licence allows",
        "You may run the program for any purpose, study how it works, change it and share copies of "
        "it, changed or not. Whoever receives a copy receives these same rights.",
        "When you share it",
        "The copies you pass on, changed or not, go under this same licence (GPL-3.0-or-later), with "
        "their source code and the notices of copyright and of no warranty.",
        "No warranty",
        "The program is provided \"as is\", WITHOUT ANY WARRANTY, to the extent permitted by law: "
        "without even the implied warranty of merchantability or fitness for a particular purpose.",
        "The full text",
        "The full text of the licence is in the LICENSE file shipped with the game and at "
        "www.gnu.org/licenses/gpl-3.0.html; the window Help › About names it too. The word lists "
        "carry their own notices.",
    },
    "&Continue",
    "&Quit",
};

// The switch captions are the same in both languages, each written in the language it leads to.
const char* const kEnglishAsDefault = "English as default";
const char* const kFrenchPlease = "Logiciel en français s.v.p.";

// A label or a button and the texts it shows in the two languages.
struct Holder {
  QWidget* widget;
  // Index 0 is the French text and index 1 the English, as `fit_fonts` fills them.
  std::array<const char*, 2> texts;
};

// Widgets that are neither a label nor a push button are left as they are.
void set_text(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(text);
  }
}

bool fits_on_one_line(const QWidget& widget, const QFont& font, const QString& text) {
  // Ampersands are removed because the mnemonic marker is not drawn, and 8 pixels of the contents
  // width are kept clear.
  return QFontMetrics(font).horizontalAdvance(QString(text).remove(QLatin1Char('&'))) <=
         widget.contentsRect().width() - 8;
}

// Word-wrapped text fits when its lines need no more than the label's height.
bool fits_wrapped(QLabel& label, const QFont& font, const QString& text) {
  // Measuring leaves this font and text on the label; `fit_font` sets both again afterwards.
  label.setFont(font);
  label.setText(text);
  return label.heightForWidth(label.width()) <= label.height();
}

// Gives every holder the game's face at the largest size, from `largest` down in
// quarter points, at which each of its texts in either language fits; at
// kSmallestPoints the texts are kept even if some still overflow. Leaves the labels
// with their first text.
void fit_font(const std::vector<Holder>& holders, qreal largest, bool bold) {
  qreal points = largest;
  // From 10 points the sizes tried are 10, 9.75 and so on down to 6.25; if none fits, the loop
  // ends at 6.0 without testing it.
  for (; points > kSmallestPoints; points -= 0.25) {
    const QFont font = game_font(points, bold);
    bool fits = true;
    for (const Holder& holder : holders) {
      for (const char* text : holder.texts) {
        const QString shown = QString::fromUtf8(text);
        auto* label = qobject_cast<QLabel*>(holder.widget);
        // Once one text fails, the `&&` skips measuring the rest for this size.
        fits = fits && (label != nullptr && label->wordWrap() ? fits_wrapped(*label, font, shown)
                                                              : fits_on_one_line(*holder.widget, font, shown));
      }
    }
    if (fits) break;
  }
  for (const Holder& holder : holders) {
    // All holders in a group get the same size, even those that would fit at a larger one.
    holder.widget->setFont(game_font(points, bold));
    // Every text is left in French here; `show_texts` then puts in the chosen language.
    set_text(holder.widget, QString::fromUtf8(holder.texts[0]));
  }
}

// A push button drawn as the design's framed label: light yellow text and frame on the
// picture, the frame doubled and the inside lit while it has the keyboard focus.
QPushButton* make_button(QWidget* parent, const char* name, const QRect& place) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setFocusPolicy(Qt::StrongFocus);
  // With auto-default off, the focused button does not take Enter away from the default one.
  button->setAutoDefault(false);
  button->setCursor(Qt::PointingHandCursor);
  const QString yellow = kButtonColour.name();
  // The `%1` stands for the yellow in every place, and the rgba fills are the same yellow made
  // partly see-through.
  button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1;"
                                       " padding: 0px 2px; }"
                                       "QPushButton:focus { border: 3px solid %1; background: rgba(255, 255, 128, 56); }"
                                       "QPushButton:hover { background: rgba(255, 255, 128, 40); }"
                                       "QPushButton:pressed { background: rgba(255, 255, 128, 96); }")
                            .arg(yellow));
  return button;
}

}  // namespace

EulaDialog::EulaDialog(std::string_view language_code, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  // The label and button places below are fixed pixels for this size, and the picture is stretched
  // to fill it.
  setFixedSize(691, 407);
  setSizeGripEnabled(false);
  // The dialog may be the only window when it closes; that must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  // The picture and the icon come from the program folder found from the executable's folder. A
  // missing picture falls back to the plain background, and a missing icon leaves the default.
  const QDir program(QString::fromStdString(
      find_program_folder(QCoreApplication::applicationDirPath().toStdString()).string()));
  m_picture.load(program.filePath(QStringLiteral("licence.jpg")));
  const QString icon = program.filePath(QStringLiteral("gridlark.png"));
  if (QFileInfo::exists(icon)) setWindowIcon(QIcon(icon));

  // The title, then four sections of a heading and its text, in pixels.
  struct Place {
    int top;
    int height;
  };
  // Each heading starts 4 pixels below the text above it (30 + 48 = 78, heading at 82), and each
  // text 1 pixel below its heading (82 + 17 = 99, text at 100).
  constexpr std::array<Place, 10> places{{{8, 20},
                                          {30, 48},
                                          {82, 17},
                                          {100, 48},
                                          {152, 17},
                                          {170, 48},
                                          {222, 17},
                                          {240, 48},
                                          {292, 17},
                                          {310, 48}}};
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("paragraph_%1").arg(i + 1));
    // The labels are 673 pixels wide from x = 8, leaving 10 pixels on the right of the 691.
    label->setGeometry(8, places[i].top, 673, places[i].height);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kAgreementColour);
    label->setPalette(pal);
    m_labels[i] = label;
  }

  // From left to right: Continue from 12 to 303, the switch from 306 to 453 and Quit from 456 to
  // 679. Both switches share one place and only one is visible at a time.
  m_accept = make_button(this, "accept", {12, 366, 291, 28});
  m_to_english = make_button(this, "to_english", {306, 366, 147, 28});
  m_to_french = make_button(this, "to_french", {306, 366, 147, 28});
  m_refuse = make_button(this, "refuse", {456, 366, 223, 28});
  m_accept->setDefault(true);
  // This must come before `show_texts`, because fitting leaves the French texts on every widget.
  fit_fonts();
  // Ctrl+L switches the language whichever way it goes: only the switch shown takes it.
  m_to_english->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  m_to_french->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  // Both switches are in the tab chain; the hidden one is skipped.
  setTabOrder(m_accept, m_to_english);
  setTabOrder(m_to_english, m_to_french);
  setTabOrder(m_to_french, m_refuse);

  connect(m_to_english, &QPushButton::clicked, this, &EulaDialog::switch_to_english);
  connect(m_to_french, &QPushButton::clicked, this, &EulaDialog::switch_to_french);
  connect(m_accept, &QPushButton::clicked, this, [this] { finish(LicenceAnswer::Accepted); });
  connect(m_refuse, &QPushButton::clicked, this, [this] { finish(LicenceAnswer::Refused); });

  // Any code that is not French gives English.
  const bool english = !is_french(language_code);
  show_texts(english);
  m_language = english ? QStringLiteral("En") : QStringLiteral("Fr");
  // The visible switch is the one that leads to the other language.
  m_to_english->setVisible(!english);
  m_to_french->setVisible(english);
  m_accept->setFocus();

  // The dialog is centred on the parent's screen, or on its own without a parent; with no screen
  // it stays where it is.
  if (const QScreen* where = parent != nullptr ? parent->screen() : screen()) {
    move(where->availableGeometry().center() - rect().center());
  }
}

void EulaDialog::fit_fonts() {
  // The title, the headings (bold), the section texts and the four buttons (bold)
  // each share one size.
  std::vector<Holder> headings;
  std::vector<Holder> sections;
  // Index 0 is the title, fitted on its own; from index 1, odd indexes are section texts and even
  // ones are headings.
  for (std::size_t i = 1; i < m_labels.size(); ++i) {
    (i % 2 == 0 ? headings : sections)
        .push_back({m_labels[i], {kFrench.labels[i], kEnglish.labels[i]}});
  }
  fit_font({{m_labels[0], {kFrench.labels[0], kEnglish.labels[0]}}}, kTitlePoints, true);
  fit_font(headings, kTextPoints, true);
  fit_font(sections, kTextPoints, false);
  fit_font({{m_accept, {kFrench.accept, kEnglish.accept}},
            {m_refuse, {kFrench.refuse, kEnglish.refuse}},
            {m_to_english, {kEnglishAsDefault, kEnglishAsDefault}},
            {m_to_french, {kFrenchPlease, kFrenchPlease}}},
           kButtonPoints, true);
}

void EulaDialog::show_texts(bool english) {
  const Texts& texts = english ? kEnglish : kFrench;
  setWindowTitle(QString::fromUtf8(texts.caption));
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    m_labels[i]->setText(QString::fromUtf8(texts.labels[i]));
  }
  m_accept->setText(QString::fromUtf8(texts.accept));
  m_refuse->setText(QString::fromUtf8(texts.refuse));
  // The switch says, in the language it leads to, what it does.
  m_to_english->setAccessibleDescription(QStringLiteral("Show this window in English"));
  m_to_french->setAccessibleDescription(QString::fromUtf8("Afficher cette fenêtre en français"));
}

void EulaDialog::switch_to_english() {
  // Hiding the switch that has the focus would move the focus elsewhere, so it is handed to the
  // switch that takes its place.
  const bool had_focus = m_to_english->hasFocus();
  m_to_english->hide();
  show_texts(true);
  m_to_french->show();
  if (had_focus) m_to_french->setFocus();
  m_language = QStringLiteral("En");
  // The caller hears of each switch as "En" or "Fr".
  emit languageChanged(m_language);
}

void EulaDialog::switch_to_french() {
  const bool had_focus = m_to_french->hasFocus();
  m_to_french->hide();
  show_texts(false);
  m_to_english->show();
  if (had_focus) m_to_english->setFocus();
  m_language = QStringLiteral("Fr");
  emit languageChanged(m_language);
}

void EulaDialog::finish(LicenceAnswer answer) {
  m_answer = answer;
  // From here on `reject` and `closeEvent` let the dialog close.
  m_can_close = true;
  done(answer == LicenceAnswer::Accepted ? QDialog::Accepted : QDialog::Rejected);
}

void EulaDialog::reject() {
  // Escape, which calls `reject`, does nothing until an answer button has been pressed.
  if (m_can_close) QDialog::reject();
}

// Closing from the window frame is refused in the same way until then.
void EulaDialog::closeEvent(QCloseEvent* event) {
  if (m_can_close) {
    event->accept();
  } else {
    event->ignore();
  }
}

void EulaDialog::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (m_picture.isNull()) {
    painter.fillRect(rect(), kPlainBackground);
  } else {
    // The picture is stretched to the whole dialog.
    painter.drawPixmap(rect(), m_picture);
  }
}

LicenceAnswer run_licence_agreement(std::string_view language_code,
                                    const std::function<void(const std::string& language)>& set_language,
                                    QWidget* parent) {
  EulaDialog dialog(language_code, parent);
  // A local event loop waits for the answer while the dialog stays non-modal.
  QEventLoop wait;
  QObject::connect(&dialog, &EulaDialog::languageChanged, &dialog,
                   [&set_language](const QString& language) { set_language(language.toStdString()); });
  // `finished` is sent by `done` in `finish`, which ends the wait.
  QObject::connect(&dialog, &QDialog::finished, &wait, &QEventLoop::quit);
  // The caller learns the starting language before the dialog is shown.
  set_language(dialog.language().toStdString());
  dialog.show();
  wait.exec();
  // A dialog that finished without a recorded answer counts as Refused.
  return dialog.answer().value_or(LicenceAnswer::Refused);
}

}  // namespace gridlark::ui
