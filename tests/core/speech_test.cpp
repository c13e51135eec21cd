// What a screen reader reads of the play and is told of it, in either language.

#include "core/play/speech.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/shell/texts.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// The corner puzzle (CAT across and CAR down from the corner, ZOO on row 3; ZOOMS listed
// too), played through its controller with the speech following each event.
class SpeechTest : public ::testing::Test, protected PlayBench {
 protected:
  void SetUp() override {
    m_speech.language_code = "En";
    start(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"});
    follow({});
  }
  void follow(const PlayNews& news) { m_speech.follow(news, m_play, m_board); }
  void select(int x, int y) { follow(PlayBench::select(x, y)); }
  void place(int label) {
    follow(m_play.choose_word(label));
    follow(m_play.place_chosen_word(label));
  }
  [[nodiscard]] std::string cell(int x, int y) const { return m_speech.cell_name(m_board, x, y); }
  [[nodiscard]] std::string label(int i) const { return m_speech.label_name(m_list.labels()[static_cast<std::size_t>(i)]); }

  Speech m_speech;
};

// Every cell says its runs of two cells or more: their length, its place in them and what
// they hold, so that a player who cannot see the board finds the runs without walking them.
TEST_F(SpeechTest, CellsReadAsTheBoardShowsThemWithTheirRunsPlacesAndPatterns) {
  select(2, 1);
  place(1);  // CAR across the first row: its R is wrong
  follow(m_play.check_board());
  select(1, 2);
  const struct {
    const char* language;
    int x;
    int y;
    const char* name;
  } cases[] = {
      {"En", 1, 1, "C, row 1, column 1, across 3 letters, 1st, pattern C A R, down 3 letters, 1st, pattern C blank blank"},
      {"En", 3, 1, "R, wrong, row 1, column 3, across 3 letters, 3rd, pattern C A R"},
      {"En", 4, 1, "block, row 1, column 4"},
      {"En", 1, 2, "empty, row 2, column 1, down 3 letters, 2nd, pattern C blank blank"},
      {"En", 5, 3, "empty, row 3, column 5, across 3 letters, 3rd, pattern blank blank blank"},
      {"En", 20, 20, "block, row 20, column 20"},
      {"Fr", 1, 1, "C, ligne 1, colonne 1, horizontal 3 lettres, 1re, motif C A R, vertical 3 lettres, 1re, motif C vide vide"},
      {"Fr", 4, 1, "case noire, ligne 1, colonne 4"},
      {"Fr", 1, 2, "vide, ligne 2, colonne 1, vertical 3 lettres, 2e, motif C vide vide"},
  };
  for (const auto& c : cases) {
    m_speech.language_code = c.language;
    EXPECT_EQ(cell(c.x, c.y), c.name) << c.language << " " << c.x << ", " << c.y;
  }
}

TEST_F(SpeechTest, AnEmptiedCellReadsEmptyAgain) {
  select(2, 1);
  place(2);
  EXPECT_EQ(cell(2, 1), "A, row 1, column 2, across 3 letters, 2nd, pattern C A T");
  follow(m_play.erase_selected_cell());
  EXPECT_EQ(cell(2, 1), "empty, row 1, column 2, across 3 letters, 2nd, pattern C blank T");
}

TEST_F(SpeechTest, LabelsSayTheirWordsLengthWhetherItIsPlacedAndHowManyAreLeft) {
  select(2, 1);
  place(2);  // CAT
  const struct {
    const char* language;
    int label;
    const char* name;
  } cases[] = {
      {"En", 0, "3 letters, 2 to place"}, {"En", 1, "CAR, 3 letters, to place"}, {"En", 2, "CAT, 3 letters, placed"},
      {"En", 4, "5 letters, 1 to place"}, {"En", 6, ""},      {"Fr", 0, "3 lettres, 2 à placer"},
      {"Fr", 2, "CAT, 3 lettres, placé"}, {"Fr", 1, "CAR, 3 lettres, à placer"},
  };
  for (const auto& c : cases) {
    m_speech.language_code = c.language;
    EXPECT_EQ(label(c.label), cp1252_text(c.name)) << c.language << " label " << c.label;
  }
}

TEST_F(SpeechTest, EachEventIsAnnouncedAndTheSameTextTwiceCountsTwice) {
  EXPECT_EQ(m_speech.announcement, "Puzzle ready. Words: 4.");
  select(2, 1);
  const std::uint32_t before = m_speech.announcements;
  EXPECT_EQ(m_speech.announcement, "Puzzle ready. Words: 4.") << "a move of the selection says nothing";

  const struct {
    std::function<PlayNews(PlayController&)> event;
    const char* announcement;
  } steps[] = {
      {[](PlayController& p) { return p.choose_word(2); }, "CAT chosen."},
      {[](PlayController& p) { return p.place_chosen_word(2); }, "CAT placed."},
      {[](PlayController& p) { return p.undo(); }, "Undone: CAT removed."},
      {[](PlayController& p) { return p.redo(); }, "Redone: CAT placed."},
      {[](PlayController& p) { return p.erase_selected_cell(); }, "Letter erased."},
      {[](PlayController& p) { return p.undo(); }, "Move undone."},  // no word came or went
      {[](PlayController& p) { return p.redo(); }, "Move redone."},
      {[](PlayController& p) { return p.check_board(); }, "Letters checked. Wrong letters: 0. Hints used: 1."},
      {[](PlayController& p) { return p.reveal_word(); }, "CAT revealed. Hints used: 2."},
      {[](PlayController& p) { return p.reveal_word(); }, "This word is already in place."},
      {[](PlayController& p) {
         p.press_at(cell_left(1) + 140.0, cell_top(2) + 140.0);
         p.choose_word(3);
         return p.place_chosen_word(3);  // ZOO down the first column, over its C
       },
       "The word does not fit."},
      {[](PlayController& p) { return p.choose_word(2); }, "CAT chosen."},
      {[](PlayController& p) { return p.choose_word(2); }, "CAT chosen."},
  };
  std::uint32_t count = before;
  for (const auto& step : steps) {
    follow(step.event(m_play));
    EXPECT_EQ(m_speech.announcement, step.announcement);
    EXPECT_EQ(m_speech.announcements, ++count) << step.announcement;
  }
}

TEST_F(SpeechTest, RefusalsHintsAndTheSolvedPuzzleAreToldInTheGamesLanguage) {
  m_speech.language_code = "Fr";
  select(1, 1);  // both runs are three long
  place(2);
  EXPECT_EQ(m_speech.announcement, cp1252_text("changez de cellule."));
  select(2, 1);
  place(2);
  select(1, 2);
  follow(m_play.reveal_word());  // CAR, down
  EXPECT_EQ(m_speech.announcement, cp1252_text("CAR révélé. Indices utilisés : 1."));
  select(3, 3);
  place(3);  // ZOO: the last word
  EXPECT_EQ(m_speech.announcement, cp1252_text("ZOO placé. Grille résolue."));
}

}  // namespace
}  // namespace gridlark

namespace gridlark {
namespace {

// The tables are filled in order: a text left out would read as nothing (or as the next one).
TEST(Texts, EveryTextHasAWordingInBothLanguages) {
  for (int i = 0; i < static_cast<int>(Text::kCount); ++i) {
    for (const char* language : {"En", "Fr"}) {
      EXPECT_FALSE(text(language, static_cast<Text>(i)).empty()) << language << " text " << i;
    }
  }
  EXPECT_EQ(text("Fr", Text::PuzzleReady), cp1252_text("Grille prête. Mots : ")) << "the last of the table";
}

}  // namespace
}  // namespace gridlark
