#include "core/play/speech.h"

#include "core/shell/texts.h"

namespace gridlark {

void Speech::follow(const PlayNews& news, const PlayController& play, const PaintedBoard& board) {
  selected_x = play.selected_x();
  selected_y = play.selected_y();
  across_run = play.across_run_length();
  down_run = play.down_run_length();
  const bool was_in_play = in_play;
  in_play = play.in_play();
  const auto say = [this](Text which) { return text(language_code, which); };
  const auto announce = [this](std::string told) {
    announcement = std::move(told);
    ++announcements;
  };
  const std::string hints = say(Text::HintsSoFar) + std::to_string(play.hints_used()) + ".";
  switch (news.event) {
    case PlayEvent::Placed:
      announce(play.chosen_word() + say(Text::WordPlaced));
      break;
    case PlayEvent::Chosen:
      announce(play.chosen_word() + say(Text::WordChosen));
      break;
    case PlayEvent::UseDifferentCell:
      announce(say(Text::UseDifferentCell) + ".");
      break;
    case PlayEvent::DoesNotFit:
      announce(say(Text::WordDoesNotFit) + ".");
      break;
    case PlayEvent::AlreadyInPlace:
      announce(say(Text::WordAlreadyInPlace));
      break;
    case PlayEvent::NoWordStarts:
      announce(say(Text::NoWordStartsWith) + news.letters + say(Text::HereEnd));
      break;
    case PlayEvent::NoWordFits:
      announce(say(Text::NoWordFitsHere));
      break;
    case PlayEvent::NothingToPlace:
      announce(say(Text::NothingToPlace));
      break;
    case PlayEvent::Erased:
      announce(say(Text::LetterErased));
      break;
    case PlayEvent::Undone:
      announce(say(Text::MoveUndone));
      break;
    case PlayEvent::Redone:
      announce(say(Text::MoveRedone));
      break;
    case PlayEvent::Checked: {
      int wrong = 0;
      for_each_cell([&](int x, int y) { wrong += board.marked_wrong(x, y) ? 1 : 0; });
      announce(say(Text::LettersChecked) + std::to_string(wrong) + "." + hints);
      break;
    }
    case PlayEvent::Revealed:
      announce(say(Text::WordRevealed) + hints);
      break;
    case PlayEvent::Nothing:
    case PlayEvent::Selected:
      if (in_play && !was_in_play && !play.words().empty())
        announce(say(Text::PuzzleReady) + std::to_string(play.words().size()) + ".");
      break;
  }
  if (news.solved) {
    announce(announcement + " " + say(Text::PuzzleSolvedShort));
  } else if (news.full_but_wrong) {
    announce(announcement + " " + say(Text::BoardFullButWrong));
  }
}

std::string Speech::cell_name(const PaintedBoard& board, int x, int y) const {
  std::string name;
  switch (board.paint(x, y)) {
    case CellPaint::Letter:
      name.push_back(board.letter(x, y));
      if (board.marked_wrong(x, y)) name += ", " + text(language_code, Text::WrongLetter);
      break;
    case CellPaint::Block:
      name = text(language_code, Text::BlockCell);
      break;
    case CellPaint::Nothing:
    case CellPaint::WhiteBlock:
      name = text(language_code, Text::EmptyCell);
      break;
  }
  name += ", " + text(language_code, Text::RowNumber) + std::to_string(y) + ", " +
          text(language_code, Text::ColumnNumber) + std::to_string(x);
  if (x == selected_x && y == selected_y) {
    if (across_run) name += ", " + text(language_code, Text::AcrossRun) + std::to_string(*across_run);
    if (down_run) name += ", " + text(language_code, Text::DownRun) + std::to_string(*down_run);
  }
  return name;
}

std::string Speech::label_name(const WordLabel& label) const {
  if (label.caption.empty()) return {};
  if (label.caption.front() != ' ') {
    return label.struck ? label.caption + text(language_code, Text::WordPlacedState) : label.caption;
  }
  const std::size_t digits = label.caption.find_first_not_of(' ');
  const std::string length = digits == std::string::npos ? std::string() : label.caption.substr(digits);
  std::string name = length + text(language_code, Text::LettersHeading);
  if (!label.remaining.empty()) name += ", " + label.remaining + text(language_code, Text::WordsToPlace);
  return name;
}

std::string Speech::board_name() const { return text(language_code, Text::BoardName); }

std::string Speech::word_list_name() const { return text(language_code, Text::WordListName); }

}  // namespace gridlark
