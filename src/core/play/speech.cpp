/*
 * Turns play events and the painted board into text for a screen reader, in the language named by
 * language_code. Each phrase is looked up with text(language_code, ...). follow copies the
 * selection and run lengths from the controller on every event. It then picks one announcement by
 * the event's kind and may append the solved or full-but-wrong note. cell_name and label_name
 * build names on request from the board and the word list labels; they read none of the state that
 * follow keeps.
 */
#include "core/play/speech.h"

#include "core/language.h"
#include "core/play/board_geometry.h"
#include "core/shell/texts.h"

namespace gridlark {

// The selection fields are overwritten on every event, including those with nothing to say, so
// after each call they match the controller.
void Speech::follow(const PlayNews& news, const PlayController& play, const PaintedBoard& board) {
  selected_x = play.selected_x();
  selected_y = play.selected_y();
  across_run = play.across_run_length();
  down_run = play.down_run_length();
  // The old value is kept so that the Nothing/Selected case can catch the one event where play
  // begins (false before, true now). This makes "puzzle ready" sound once, not on every selection.
  const bool was_in_play = in_play;
  in_play = play.in_play();
  const auto say = [this](Text which) { return text(language_code, which); };
  // Works like the member announce: each call bumps the counter, so a text told again still reads
  // as new.
  const auto announce = [this](std::string told) {
    announcement = std::move(told);
    ++announcements;
  };
  // Built for every event, but only Checked and Revealed append it.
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
    case PlayEvent::Redone: {
      // Undo and redo share one branch. With no word in the news only the move is named; otherwise
      // word_placed tells whether the word came back onto the board or left it.
      const bool undone = news.event == PlayEvent::Undone;
      if (news.word.empty()) {
        announce(say(undone ? Text::MoveUndone : Text::MoveRedone));
      } else {
        announce(say(undone ? Text::UndoneWord : Text::RedoneWord) + news.word +
                 say(news.word_placed ? Text::WordPlaced : Text::WordRemoved));
      }
      break;
    }
    case PlayEvent::Checked: {
      // Counts every cell the board marks wrong. With two such cells this gives LettersChecked,
      // "2.", then the hints sentence.
      int wrong = 0;
      for_each_cell([&](int x, int y) { wrong += board.marked_wrong(x, y) ? 1 : 0; });
      announce(say(Text::LettersChecked) + std::to_string(wrong) + "." + hints);
      break;
    }
    case PlayEvent::Revealed:
      announce((news.word.empty() ? say(Text::WordRevealed) : news.word + say(Text::WordRevealedNamed)) + hints);
      break;
    case PlayEvent::Nothing:
    case PlayEvent::Selected:
      // Says nothing unless play has just begun with words to place. For example, 12 words give
      // PuzzleReady then "12.". Otherwise the last announcement and the counter stay as they were.
      if (in_play && !was_in_play && !play.words().empty())
        announce(say(Text::PuzzleReady) + std::to_string(play.words().size()) + ".");
      break;
  }
  // The note goes after whatever the announcement now holds. That is the previous event's text
  // when this event said nothing. It is a second announce, so the counter can grow by two in one
  // call.
  if (news.solved) {
    announce(announcement + " " + say(Text::PuzzleSolvedShort));
  } else if (news.full_but_wrong) {
    announce(announcement + " " + say(Text::BoardFullButWrong));
  }
}

namespace {

// "1st", "2nd", "3rd", "4th", "11th", "21st"; in French "1re", "2e".
std::string ordinal(std::string_view language_code, int n) {
  // French gives "re" only for 1 and "e" for every other n. In English, 11 to 13 (also 111, 112)
  // take "th" through the teen test, 21 gives "21st" and 102 gives "102nd".
  if (is_french(language_code)) return std::to_string(n) + (n == 1 ? "re" : "e");
  const int last = n % 10;
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  const char* suffix = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
  return std::to_string(n) + suffix;
}

// ", across 3 letters, 2nd, pattern C A blank" for the run through (x, y) in direction
// (dx, dy); "" when that run is a single cell.
std::string run_reading(std::string_view language_code, const PaintedBoard& board, int x, int y, int dx, int dy) {
  // Any cell on the board that is not a block extends a run, whether it holds a letter, is empty
  // or is a white block.
  const auto open = [&](int cx, int cy) { return on_board(cx, cy) && board.paint(cx, cy) != CellPaint::Block; };
  int first_x = x;
  int first_y = y;
  // Steps back against the direction until the next cell is off the board or a block, reaching the
  // run's first cell.
  while (open(first_x - dx, first_y - dy)) {
    first_x -= dx;
    first_y -= dy;
  }
  std::string pattern;
  int length = 0;
  // Walks the whole run from its first cell, counting cells and spelling each one as its letter or
  // the blank word, separated by spaces.
  for (int cx = first_x, cy = first_y; open(cx, cy); cx += dx, cy += dy) {
    ++length;
    if (!pattern.empty()) pattern += ' ';
    if (board.paint(cx, cy) == CellPaint::Letter) {
      pattern.push_back(board.letter(cx, cy));
    } else {
      pattern += text(language_code, Text::BlankInPattern);
    }
  }
  // A one-cell run is not read, so a cell boxed in one direction adds nothing for that direction.
  if (length < 2) return {};
  // The place is counted from 1 at the run's start. For a run starting at column 3, the cell at x
  // = 4 is place 2, read "2nd".
  const int position = dx != 0 ? x - first_x + 1 : y - first_y + 1;
  return ", " + text(language_code, dx != 0 ? Text::AcrossRun : Text::DownRun) + std::to_string(length) +
         text(language_code, Text::RunLetters) + ", " + ordinal(language_code, position) + ", " +
         text(language_code, Text::RunPattern) + pattern;
}

}  // namespace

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
    // A white block is read as empty, the same as a cell with nothing painted.
    case CellPaint::WhiteBlock:
      name = text(language_code, Text::EmptyCell);
      break;
  }
  // Row and column are read as the raw y and x, with nothing added.
  name += ", " + text(language_code, Text::RowNumber) + std::to_string(y) + ", " +
          text(language_code, Text::ColumnNumber) + std::to_string(x);
  // Blocks get no run reading. Other cells get the across reading, then the down one, each empty
  // when that run is a single cell.
  if (board.paint(x, y) != CellPaint::Block) name += run_reading(language_code, board, x, y, 1, 0) + run_reading(language_code, board, x, y, 0, 1);
  return name;
}

std::string Speech::label_name(const WordLabel& label) const {
  if (label.caption.empty()) return {};
  // A caption not starting with a blank is a word. Its length is the caption's character count,
  // with the placed or to-place state after it.
  if (label.caption.front() != ' ') {
    return label.caption + ", " + std::to_string(label.caption.size()) + text(language_code, Text::RunLetters) +
           text(language_code, label.struck ? Text::WordPlacedState : Text::WordToPlaceState);
  }
  // A heading: the leading blanks are cut, so "   5" gives "5". A caption of blanks only gives no
  // number. The count left appears only once show_placed has set it.
  const std::size_t digits = label.caption.find_first_not_of(' ');
  const std::string length = digits == std::string::npos ? std::string() : label.caption.substr(digits);
  std::string name = length + text(language_code, Text::LettersHeading);
  if (!label.remaining.empty()) name += ", " + label.remaining + text(language_code, Text::WordsToPlace);
  return name;
}

std::string Speech::board_name() const { return text(language_code, Text::BoardName); }

std::string Speech::word_list_name() const { return text(language_code, Text::WordListName); }

}  // namespace gridlark
