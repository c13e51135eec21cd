/*
 * Fills the view's texts that depend on the language or on the play. set_language must run first,
 * since show_runs and list_text read the language from speech.language_code, which it sets.
 * show_play calls show_runs, moves the marker, refreshes the clock and then lets the speech follow
 * the event.
 */
#include "core/game_view.h"

#include "core/play/board_geometry.h"
#include "core/shell/texts.h"
#include "core/version.h"

namespace gridlark {

void GameView::set_language(std::string_view language_code) {
  caption = text(language_code, Text::WindowTitle) + kAppVersion;
  set_button_captions(language_code);
  // Cleared first so that a language switch replaces the titles rather than appending to them;
  // they stay in MenuGroup order.
  menu_titles.clear();
  for (int group = 0; group < kMenuGroupCount; ++group)
    menu_titles.push_back(menu_title(language_code, static_cast<MenuGroup>(group)));
  speech.language_code = language_code;
}

void GameView::set_button_captions(std::string_view language_code) {
  quit_button.caption = text(language_code, Text::QuitButton);
  erase_button.caption = text(language_code, Text::EraseButton);
  generate_button.caption = text(language_code, Text::GenerateButton);
  language_button.caption = text(language_code, Text::SwitchLanguageButton);
  web_page_button.caption = text(language_code, Text::WebPageButton);
  update_button.caption = text(language_code, Text::UpdateButton);
}

void GameView::show_runs(const PlayController& play) {
  // A missing run gives "", which also empties its run caption below.
  const auto shown = [](std::optional<int> length) { return length ? std::to_string(*length) : std::string(); };
  across_length = shown(play.across_run_length());
  down_length = shown(play.down_run_length());
  const std::string_view language = speech.language_code;
  // A run of length 5 gives across_length "5" and across_run as the across caption followed by "
  // 5".
  across_run = across_length.empty() ? "" : text(language, Text::AcrossCaption) + " " + across_length;
  down_run = down_length.empty() ? "" : text(language, Text::DownCaption) + " " + down_length;
  hints_caption = play.in_play() ? text(language, Text::HintsCaption) + std::to_string(play.hints_used()) : "";
}

void GameView::show_play(const PlayController& play, const PlayNews& news) {
  show_runs(play);
  // Only a selection moves the marker; other events leave it on the last selected cell.
  if (news.event == PlayEvent::Selected) {
    marker_left = cell_left(play.selected_x());
    marker_top = cell_top(play.selected_y());
  }
  clock = play.clock_text();
  speech.follow(news, play, board);
}

std::string GameView::list_text(const WordLabel& label) const {
  // Word captions, and empty ones, are returned as they are; heading captions begin with spaces
  // before their digits.
  if (label.caption.empty() || label.caption.front() != ' ') return label.caption;
  const std::string_view language = speech.language_code;
  // For "  5", digits is 2, so the heading starts with "5"; a caption of only spaces gives npos
  // and starts empty.
  const std::size_t digits = label.caption.find_first_not_of(' ');
  std::string heading = (digits == std::string::npos ? std::string() : label.caption.substr(digits)) +
                        text(language, Text::LettersHeading);
  if (label.remaining.empty()) return heading;
  heading += text(language, Text::HeadingSeparator);
  // A count of "0" reads as all placed rather than as a count of words to place.
  return heading + (label.remaining == "0" ? text(language, Text::AllPlaced)
                                           : label.remaining + text(language, Text::WordsToPlace));
}

}  // namespace gridlark
