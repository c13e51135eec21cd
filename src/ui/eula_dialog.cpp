#include "ui/eula_dialog.h"

#include "core/files/program_folders.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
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
#include <QScreen>

#include <vector>

namespace gridlark::ui {

namespace {

struct Texts {
  const char* caption;
  std::array<const char*, 10> labels;
  const char* accept;
  const char* refuse;
};

// Design positions are in twips, 15 to a pixel at 96 dots per inch.
QRect from_twips(int left, int top, int width, int height) {
  return {left / 15, top / 15, width / 15, height / 15};
}

const QColor kAgreementColour(255, 128, 0);
const QColor kButtonColour(255, 255, 128);
const QColor kPlainBackground(52, 40, 32);

constexpr qreal kTitlePoints = 10.0;
constexpr qreal kTextPoints = 9.0;
constexpr qreal kButtonPoints = 8.25;
constexpr qreal kSmallestPoints = 6.0;

const Texts kFrench{
    "Contrat de licence",
    {
        "Contrat de licence de Gridlark : licence publique générale GNU, version 3 ou ultérieure",
        "Gridlark est un logiciel libre. Veuillez lire ce contrat avant d'utiliser le logiciel : "
        "en l'utilisant, vous en acceptez les conditions. Si vous ne les acceptez pas, "
        "refusez le contrat et n'utilisez pas le logiciel.",
        "Droits et restrictions d'utilisation",
        "Vous pouvez exécuter le logiciel pour tout usage, étudier son fonctionnement, le modifier "
        "et en distribuer des copies, modifiées ou non. Toute version que vous distribuez doit "
        "l'être sous cette même licence, accompagnée de son code source.",
        "Garantie",
        "Le logiciel est fourni « tel quel », SANS AUCUNE GARANTIE, expresse ou implicite, "
        "notamment de qualité marchande ou d'adéquation à un usage particulier. Vous assumez "
        "tout risque quant à sa qualité et à son fonctionnement.",
        "Limitation de responsabilité",
        "Dans toute la mesure permise par la loi, aucun auteur ni distributeur du logiciel ne "
        "pourra être tenu responsable d'un dommage, quel qu'il soit, causé par son utilisation "
        "ou par l'impossibilité de l'utiliser.",
        "Autres droits",
        "Texte complet de la licence : fichier LICENSE ou www.gnu.org/licenses/gpl-3.0.html. "
        "Les listes de mots ont leurs propres mentions.",
    },
    "J'accepte le contract et désire utiliser le logiciel",
    "Je refuse le contract et désire quitter",
};

const Texts kEnglish{
    "Licence Agreement",
    {
        "Gridlark Licence Agreement: GNU General Public License, version 3 or later",
        "Gridlark is free software. Please read this agreement before using the software: by "
        "using it, you accept its terms. If you do not accept them, refuse the agreement and "
        "do not use the software.",
        "Rights and restrictions of use",
        "You may run the software for any purpose, study how it works, change it and share "
        "copies of it, changed or not. Any version you share must be released under this same "
        "licence and come with its source code.",
        "Warranty",
        "The software is provided \"as is\", WITHOUT ANY WARRANTY, express or implied, "
        "including of merchantability or fitness for a particular purpose. The whole risk as "
        "to its quality and performance is with you.",
        "Limitation of liability",
        "To the extent permitted by law, no author or distributor of the software shall be "
        "liable for any damage whatsoever arising from its use or from the inability to use "
        "it.",
        "Other rights",
        "The full text of the licence: the LICENSE file or www.gnu.org/licenses/gpl-3.0.html. "
        "The word lists carry their own notices.",
    },
    "I accept the licence agreement and wish to use the software",
    "I refuse the licence agreement and wish to quit",
};

const char* const kEnglishAsDefault = "English as default";
const char* const kFrenchPlease = "Logiciel en français s.v.p.";

// A label and the texts it shows in the two languages.
struct Holder {
  QLabel* label;
  std::array<const char*, 2> texts;
};

bool fits_on_one_line(const QLabel& label, const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text) <= label.contentsRect().width() - 2;
}

// Word-wrapped text fits when its lines need no more than the label's height.
bool fits_wrapped(QLabel& label, const QFont& font, const QString& text) {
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
  for (; points > kSmallestPoints; points -= 0.25) {
    const QFont font = game_font(points, bold);
    bool fits = true;
    for (const Holder& holder : holders) {
      for (const char* text : holder.texts) {
        const QString shown = QString::fromUtf8(text);
        fits = fits && (holder.label->wordWrap() ? fits_wrapped(*holder.label, font, shown)
                                                 : fits_on_one_line(*holder.label, font, shown));
      }
    }
    if (fits) break;
  }
  for (const Holder& holder : holders) {
    holder.label->setFont(game_font(points, bold));
    holder.label->setText(QString::fromUtf8(holder.texts[0]));
  }
}

ClickableLabel* make_button(QWidget* parent, const char* name, const QRect& place) {
  auto* button = new ClickableLabel(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAlignment(Qt::AlignCenter);
  button->setBorderVisible(true);
  // Black, the usual border, would vanish into the dark picture.
  button->setBorderColour(kButtonColour);
  button->setTextColour(kButtonColour);
  return button;
}

}  // namespace

EulaDialog::EulaDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setFixedSize(691, 407);
  setSizeGripEnabled(false);
  // The dialog may be the only window when it closes; that must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  const QDir program(QString::fromStdString(
      find_program_folder(QCoreApplication::applicationDirPath().toStdString()).string()));
  m_picture.load(program.filePath(QStringLiteral("licence.jpg")));
  const QString icon = program.filePath(QStringLiteral("gridlark.png"));
  if (QFileInfo::exists(icon)) setWindowIcon(QIcon(icon));

  struct Place {
    int top;
    int height;
  };
  constexpr std::array<Place, 10> places{{{120, 255},
                                          {480, 495},
                                          {1200, 255},
                                          {1560, 495},
                                          {2280, 255},
                                          {2640, 495},
                                          {3360, 255},
                                          {3720, 495},
                                          {4440, 255},
                                          {4800, 345}}};
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("paragraph_%1").arg(i + 1));
    label->setGeometry(from_twips(120, places[i].top, 10095, places[i].height));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kAgreementColour);
    label->setPalette(pal);
    m_labels[i] = label;
  }

  m_accept = make_button(this, "accept", from_twips(180, 5520, 4365, 270));
  m_to_english = make_button(this, "to_english", from_twips(4590, 5520, 2205, 270));
  m_to_french = make_button(this, "to_french", from_twips(4590, 5520, 2205, 270));
  m_refuse = make_button(this, "refuse", from_twips(6840, 5520, 3345, 270));
  fit_fonts();

  connect(m_to_english, &ClickableLabel::clicked, this, &EulaDialog::switch_to_english);
  connect(m_to_french, &ClickableLabel::clicked, this, &EulaDialog::switch_to_french);
  connect(m_accept, &ClickableLabel::clicked, this, [this] { finish(LicenceAnswer::Accepted); });
  connect(m_refuse, &ClickableLabel::clicked, this, [this] { finish(LicenceAnswer::Refused); });
  // From the keyboard: the answers and the switch of language, whichever way it goes.
  const auto add_keys = [this](const char* keys, const std::vector<ClickableLabel*>& buttons) {
    const QKeySequence sequence(QString::fromLatin1(keys));
    for (ClickableLabel* button : buttons) set_press_shortcut(button, sequence);
    auto* action = new QAction(this);
    action->setShortcut(sequence);
    connect(action, &QAction::triggered, this, [buttons] {
      for (ClickableLabel* button : buttons) {
        if (!button->isHidden()) {
          button->click();
          return;
        }
      }
    });
    addAction(action);
  };
  add_keys("Alt+A", {m_accept});
  add_keys("Alt+R", {m_refuse});
  add_keys("Ctrl+L", {m_to_english, m_to_french});

  show_texts(false);
  m_language = QStringLiteral("Fr");
  m_to_english->show();
  m_to_french->hide();

  if (const QScreen* where = parent != nullptr ? parent->screen() : screen()) {
    move(where->availableGeometry().center() - rect().center());
  }
}

void EulaDialog::fit_fonts() {
  // The title, the headings (bold), the section texts and the four buttons (bold)
  // each share one size.
  std::vector<Holder> headings;
  std::vector<Holder> sections;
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
}

void EulaDialog::switch_to_english() {
  m_to_english->hide();
  show_texts(true);
  m_to_french->show();
  m_language = QStringLiteral("En");
  emit languageChanged(m_language);
}

void EulaDialog::switch_to_french() {
  m_to_french->hide();
  show_texts(false);
  m_to_english->show();
  m_language = QStringLiteral("Fr");
  emit languageChanged(m_language);
}

void EulaDialog::finish(LicenceAnswer answer) {
  m_answer = answer;
  m_can_close = true;
  done(answer == LicenceAnswer::Accepted ? QDialog::Accepted : QDialog::Rejected);
}

void EulaDialog::reject() {
  if (m_can_close) QDialog::reject();
}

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
    painter.drawPixmap(rect(), m_picture);
  }
}

LicenceAnswer run_licence_agreement(const std::function<void(const std::string& language)>& set_language,
                                    QWidget* parent) {
  EulaDialog dialog(parent);
  QEventLoop wait;
  QObject::connect(&dialog, &EulaDialog::languageChanged, &dialog,
                   [&set_language](const QString& language) { set_language(language.toStdString()); });
  QObject::connect(&dialog, &QDialog::finished, &wait, &QEventLoop::quit);
  set_language(dialog.language().toStdString());
  dialog.show();
  wait.exec();
  return dialog.answer().value_or(LicenceAnswer::Refused);
}

}  // namespace gridlark::ui
