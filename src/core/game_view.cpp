#include "core/game_view.h"

#include "core/play/board_geometry.h"
#include "core/shell/texts.h"
#include "core/version.h"

namespace gridlark {

void GameView::set_language(std::string_view language_code) {
  caption = text(language_code, Text::WindowTitle) + kAppVersion;
  set_button_captions(language_code);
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

void GameView::show_play(const PlayController& play, const PlayNews& news) {
  const auto shown = [](std::optional<int> length) { return length ? std::to_string(*length) : std::string(); };
  across_length = shown(play.across_run_length());
  down_length = shown(play.down_run_length());
  if (news.event == PlayEvent::Selected) {
    marker_left = cell_left(play.selected_x());
    marker_top = cell_top(play.selected_y());
  }
  clock = play.clock_text();
  speech.follow(news, play, board);
}

}  // namespace gridlark
