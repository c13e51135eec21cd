// The play of one puzzle, driven straight through its controller: the placed words as state,
// the history of board and placed words, progress kept and brought back.

#include "core/play/play_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/files/progress_file.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/grid_text.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// CAR down from the corner, CAT across on row 1 and again on row 3:
//   C A T 0
//   A 0 0 0
//   R 0 C A T 0
// Labels: 0 "   3", 1 CAR, 2 CAT, 3 CAT.
Grid twice_grid() {
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "CAT00000000000000000";
  rows[1] = "A0000000000000000000";
  rows[2] = "R0CAT000000000000000";
  return grid_from_text(rows);
}

class PlayControllerTest : public ::testing::Test, protected PlayBench {
 protected:
  PlayNews place(int label) {
    m_play.choose_word(label);
    return m_play.place_chosen_word(label);
  }
  [[nodiscard]] std::vector<bool> struck() const {
    std::vector<bool> out;
    for (const auto& label : m_list.labels())
      if (!label.caption.empty() && label.caption.front() != ' ') out.push_back(label.struck);
    return out;
  }
};

TEST_F(PlayControllerTest, RevealMarksTheFirstUnplacedCopyOfAWordListedTwice) {
  start(twice_grid(), {"CAT", "CAR", "CAT"});
  select(3, 3);
  EXPECT_EQ(m_play.reveal_word().event, PlayEvent::Revealed);
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, false}));
  select(1, 1);  // both runs of three: the across one, the first CAT
  EXPECT_EQ(m_play.reveal_word().event, PlayEvent::Revealed);
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(struck(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(m_list.labels()[0].remaining, "1");
  EXPECT_EQ(m_play.hints_used(), 2);
}

TEST_F(PlayControllerTest, UndoAndRedoWalkTheBoardAndThePlacedWordsTogether) {
  start(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  select(2, 1);
  EXPECT_EQ(place(2).event, PlayEvent::Placed);
  select(1, 2);
  EXPECT_EQ(place(1).event, PlayEvent::Placed);
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{true, true, false, false}));
  ASSERT_TRUE(m_play.can_undo());
  EXPECT_FALSE(m_play.can_redo());

  EXPECT_EQ(m_play.undo().event, PlayEvent::Undone);
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(row_of(m_play.player_grid(), 3, 5), ".0...") << "CAR's R went with it";
  EXPECT_EQ(m_list.labels()[1].colour, kLightYellow) << "the colour follows the placed words";
  EXPECT_EQ(m_list.labels()[2].colour, kHighlight);
  EXPECT_TRUE(m_play.can_redo());

  EXPECT_EQ(m_play.redo().event, PlayEvent::Redone);
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(m_play.redo().event, PlayEvent::Nothing);
}

TEST_F(PlayControllerTest, RefusalsAndSolvingAreReportedNotSaid) {
  start(corner_grid(), {"CAT", "CAR", "ZOO"});
  EXPECT_EQ(place(2).event, PlayEvent::UseDifferentCell) << "no cell selected";
  select(1, 1);
  EXPECT_EQ(place(2).event, PlayEvent::UseDifferentCell) << "both runs of three";
  select(2, 1);
  place(2);
  select(1, 3);
  EXPECT_EQ(place(3).event, PlayEvent::DoesNotFit) << "ZOO's Z on CAT's C";
  select(1, 2);
  EXPECT_FALSE(place(1).solved);
  select(3, 3);
  const PlayNews last = place(3);
  EXPECT_TRUE(last.solved);
  EXPECT_TRUE(m_play.solved());
  EXPECT_FALSE(m_play.clock_running());
}

TEST_F(PlayControllerTest, ProgressKeepsThePlacedWordsByLabelAndBringsThemBack) {
  start(twice_grid(), {"CAT", "CAR", "CAT"});
  select(3, 3);
  m_play.reveal_word();
  const std::string bytes = format_puzzle(twice_grid(), {"CAT", "CAR", "CAT"});
  const auto kept = m_store.read_progress(puzzle_digest(bytes), twice_grid());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->placed_labels, std::vector<int>{2});

  start(twice_grid(), {"CAT", "CAR", "CAT"});
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, false, false}));
  ASSERT_TRUE(m_play.restore_progress());
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(row_of(m_play.player_grid(), 3, 5), ".0CAT");
  EXPECT_EQ(m_play.hints_used(), 1);
  EXPECT_FALSE(m_play.can_undo()) << "a restored board starts a new history";
}

TEST_F(PlayControllerTest, AProgressFileOfTheFirstFormatStillRestores) {
  const std::string bytes = format_puzzle(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  std::string file = "Gridlark progress 1\r\npuzzle=" + puzzle_digest(bytes) +
                     "\r\nseconds=75\r\nhints=2\r\nplaced=2\r\n";
  const char* rows[] = {"CAT00", ".0000", ".0...", "00000"};
  for (int y = 0; y < 20; ++y) file += std::string(y < 4 ? rows[y] : "00000") + std::string(15, '0') + "\r\n";
  ASSERT_TRUE(write_file_atomically(m_folder.path() / kProgressFileName, file));

  start(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  ASSERT_TRUE(m_play.restore_progress());
  EXPECT_EQ(row_of(m_play.player_grid(), 1, 5), "CAT00");
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, false, false})) << "label 2 is CAT";
  EXPECT_EQ(m_play.clock_seconds(), 75);
  EXPECT_EQ(m_play.hints_used(), 2);
}

// Counts at the most a progress file holds go on being kept: the next save writes them at that
// most, never one past it, so the board, placed words and clock survive the next start.
TEST_F(PlayControllerTest, CountsAtTheProgressFileLimitsSurviveTheNextSave) {
  const std::string bytes = format_puzzle(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  std::string file = "Gridlark progress 1\r\npuzzle=" + puzzle_digest(bytes) + "\r\nseconds=" +
                     std::to_string(kMostProgressSeconds) + "\r\nhints=" + std::to_string(kMostProgressHints) +
                     "\r\nplaced=2\r\n";
  const char* rows[] = {"CAT00", ".0000", ".0...", "00000"};
  for (int y = 0; y < 20; ++y) file += std::string(y < 4 ? rows[y] : "00000") + std::string(15, '0') + "\r\n";
  ASSERT_TRUE(write_file_atomically(m_folder.path() / kProgressFileName, file));

  FakeTime time;
  m_play.set_time_source(time);
  start(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  ASSERT_TRUE(m_play.restore_progress());
  time.advance_seconds(2);
  EXPECT_EQ(m_play.check_board().event, PlayEvent::Checked);  // one more hint, and a save
  EXPECT_EQ(m_play.hints_used(), kMostProgressHints);

  start(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  ASSERT_TRUE(m_play.restore_progress());
  EXPECT_EQ(row_of(m_play.player_grid(), 1, 5), "CAT00");
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(m_play.clock_seconds(), kMostProgressSeconds);
  EXPECT_EQ(m_play.hints_used(), kMostProgressHints);
}

// A progress file whose digest matches may still hold what play could not have made: letters
// that are no word's (a '#', a lower-case or an accented letter) become free cells, and words
// marked placed that do not stand on the board lose the mark; the rest is kept.
TEST_F(PlayControllerTest, RestoredContentPlayCouldNotHaveMadeIsDropped) {
  const std::string bytes = format_puzzle(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  std::string file = "Gridlark progress 1\r\npuzzle=" + puzzle_digest(bytes) +
                     "\r\nseconds=75\r\nhints=2\r\nplaced=1,2,3\r\n";
  const char* rows[] = {"CAT00", "#0000", "R0zO\xC9", "00000"};
  for (int y = 0; y < 20; ++y) file += std::string(y < 4 ? rows[y] : "00000") + std::string(15, '0') + "\r\n";
  ASSERT_TRUE(write_file_atomically(m_folder.path() / kProgressFileName, file));

  start(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
  ASSERT_TRUE(m_play.restore_progress());
  EXPECT_EQ(row_of(m_play.player_grid(), 1, 5), "CAT00");
  EXPECT_EQ(row_of(m_play.player_grid(), 2, 5), ".0000");
  EXPECT_EQ(row_of(m_play.player_grid(), 3, 5), "R0.O.");
  EXPECT_EQ(m_play.placed(), (std::vector<bool>{false, true, false, false}))
      << "only CAT (the second word) stands on the board; CAR and ZOO lost letters";
  EXPECT_EQ(m_play.hints_used(), 2);
}

// The history keeps the latest kMostUndoSteps moves and forgets the oldest, so its memory
// stops growing however long the play; what it keeps still undoes in order.
TEST(PlayHistoryTest, KeepsTheLatestMovesAndForgetsTheOldest) {
  const auto state = [](std::size_t move) {
    PlayState s;
    s.placed.assign(move, false);  // the move's number, as the count of words
    return s;
  };
  PlayHistory history;
  const std::size_t moves = kMostUndoSteps + 5;
  for (std::size_t move = 0; move < moves; ++move) history.record(state(move));
  PlayState now = state(moves);
  std::size_t undone = 0;
  while (const auto back = history.undo(now)) {
    ++undone;
    EXPECT_EQ(back->placed.size(), moves - undone);
    now = *back;
  }
  EXPECT_EQ(undone, kMostUndoSteps);
  EXPECT_EQ(now.placed.size(), moves - kMostUndoSteps) << "the five oldest moves are forgotten";
  std::size_t redone = 0;
  while (const auto forward = history.redo(now)) {
    ++redone;
    now = *forward;
  }
  EXPECT_EQ(redone, kMostUndoSteps);
  EXPECT_EQ(now.placed.size(), moves);
}

TEST_F(PlayControllerTest, WithNoPuzzleInPlayNothingMovesAndNothingIsSaved) {
  m_play.stop_play();
  EXPECT_EQ(m_play.undo().event, PlayEvent::Nothing);
  EXPECT_EQ(m_play.check_board().event, PlayEvent::Nothing);
  EXPECT_EQ(m_play.reveal_word().event, PlayEvent::Nothing);
  EXPECT_EQ(m_play.type_letter('C').event, PlayEvent::Nothing);
  EXPECT_EQ(m_play.clock_text(), "");
  m_play.save_progress();
  EXPECT_FALSE(std::filesystem::exists(m_folder.path() / kProgressFileName));
}

}  // namespace
}  // namespace gridlark
