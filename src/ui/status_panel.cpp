#include "ui/status_panel.h"

#include <QLabel>
#include <QPalette>

#include "core/language.h"
#include "ui/design_layout.h"
#include "ui/readable_colours.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr qreal kTextPoints = 9.75;

// Copies the label's palette and changes only the WindowText role, which QLabel paints its text
// with, so the other roles it inherited stay as they were.
void set_text_colour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

}  // namespace

StatusPanel::StatusPanel(QWidget& window, DesignLayout& layout) : QObject(&window) {
  QLabel* across_caption = add_label(window, layout, "across_caption", {60, 6660, 1035, 285});
  across_caption->setText(QStringLiteral("Horizontal"));
  QLabel* across = add_label(window, layout, "across_length", {1200, 6690, 555, 285});
  QLabel* down_caption = add_label(window, layout, "down_caption", {60, 7080, 1035, 285});
  down_caption->setText(QStringLiteral("Vertical"));
  QLabel* down = add_label(window, layout, "down_length", {1200, 7080, 555, 285});
  // The time on the puzzle, centred between Erase and Generate.
  QLabel* clock = add_label(window, layout, "clock", {2880, 7500, 1485, 285});
  clock->setAlignment(Qt::AlignCenter);
  m_copyright = add_label(window, layout, "copyright", {9150, 8010, 2025, 255});
  // The puzzle's number, in the free space under the run lengths.
  QLabel* number = add_label(window, layout, "puzzle_number", {60, 7500, 2760, 285});
  QLabel* level = add_label(window, layout, "level", {9150, 7740, 2025, 255});
  // Whose day the puzzle in play is, above the clock, in the free space right of Vertical.
  QLabel* daily = add_label(window, layout, "daily", {1880, 7080, 3485, 285});
  daily->setAlignment(Qt::AlignCenter);

  // Each entry pairs a label with the GameView member it shows. For the two lengths, it also holds
  // the caption label whose text joins the length in the accessible name.
  m_texts.push_back({across, &GameView::across_length, across_caption, {}});
  m_texts.push_back({down, &GameView::down_length, down_caption, {}});
  m_texts.push_back({clock, &GameView::clock, nullptr, {}});
  m_texts.push_back({level, &GameView::level_caption, nullptr, {}});
  m_texts.push_back({number, &GameView::puzzle_label, nullptr, {}});
  m_texts.push_back({daily, &GameView::daily_caption, nullptr, {}});
}

// Plain text keeps game texts from being read as rich text. NoFocus keeps the keyboard off the
// label, and WA_NoMousePropagation stops a press on it from reaching the window beneath.
QLabel* StatusPanel::add_label(QWidget& window, DesignLayout& layout, const char* name, QRect twips) {
  auto* label = new QLabel(&window);
  label->setObjectName(QString::fromLatin1(name));
  layout.add(label, twips, kTextPoints);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAttribute(Qt::WA_NoMousePropagation);
  set_text_colour(label, shown_colour(kLightYellow));
  return label;
}

void StatusPanel::show_view(const GameView& view, bool now) {
  for (Text& text : m_texts) {
    // The pointer to member reads the string this entry follows; for example, &GameView::clock
    // reads view.clock.
    const std::string& wanted = view.*text.shows;
    if (!text.shown.change_to(wanted)) continue;
    text.label->setText(to_qstring(wanted));
    // A length reads with its heading, which stands apart on the screen.
    if (text.heading != nullptr) {
      // trimmed drops the space left by an empty length, so the heading Horizontal with no length
      // reads as Horizontal alone.
      text.label->setAccessibleName(QStringLiteral("%1 %2").arg(text.heading->text(), text.label->text()).trimmed());
    }
    show_change(text.label, now);
  }
  // The caption names the game as the language does.
  if (m_copyright_language.change_to(view.speech.language_code)) {
    const std::string_view game = game_name(view.speech.language_code);
    const QString name = QString::fromLatin1(game.data(), static_cast<qsizetype>(game.size()));
    m_copyright->setText(QStringLiteral("\u00A9 2026 ") + name);
    m_copyright->setToolTip(name + QStringLiteral(" \u2014 GPL-3.0+"));
  }
  // The colour is tracked apart from the language, so a change of either one alone still reaches
  // the label.
  if (m_copyright_colour.change_to(view.copyright_colour)) {
    set_text_colour(m_copyright, shown_colour(view.copyright_colour));
    show_change(m_copyright, now);
  }
}

}  // namespace gridlark::ui
