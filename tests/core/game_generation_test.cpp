/*
 * Generates whole puzzles through the game fixture and checks the result. The grid must be full
 * and consistent with exactly one solution, croise.txt and entre.txt must hold the words and grid
 * in their line layout, and the play screen must show blocks and length headings. Other tests pin
 * determinism: the same seed gives the same puzzle, the ticks rebuild the grid the headless draw
 * search finds for the number drawn from the seed, and entre.txt equals `format_puzzle`'s bytes.
 * The rest cover the draw filter switched off, the seed word's length and place, a restart while
 * finishing, missing word lists and lists changed on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/solver.h"
#include "tests/support/game_fixture.h"
#include "tests/support/puzzle_checks.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

// Splits on CR LF only and fails the test if bytes follow the last CR LF. For example, "A\r\nB"
// gives {"A"} and leaves start at 3 against a size of 4.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
  return lines;
}

class SeededGeneration : public ::testing::TestWithParam<std::tuple<const char*, std::uint32_t>> {};

// Each instance takes a language code and a seed; the language is set before generating so the run
// draws from that language's lists.
TEST_P(SeededGeneration, FinishesAFullPuzzleThatSavesAndLoadsBack) {
  const auto [language, seed] = GetParam();
  GameFixture fx(seed);
  Game& game = *fx.game;
  game.settings().set_language_code(language);
  fx.generate_to_end();

  // Streams the first message shown, so a failing run tells why it stopped.
  ASSERT_TRUE(fx.messages.shown.empty()) << fx.messages.shown.front().text;
  EXPECT_FALSE(game.view().turn_timer_running);
  EXPECT_FALSE(game.builder().finishing());
  EXPECT_LE(game.builder().turns(), 402);
  EXPECT_TRUE(is_finished_puzzle(game.solution(), game.builder().used_words()));
  // The build ends looking at (19, 19); the marker stays there unless that is a block, when it
  // moves to the first free cell.
  const auto first_free = find_cell([&](int x, int y) { return !is_blocked(game.solution().at(x, y)); });
  ASSERT_TRUE(first_free.has_value());
  if (is_blocked(game.solution().at(19, 19))) {
    EXPECT_EQ(game.view().marker_left, cell_left(first_free->x));
    EXPECT_EQ(game.view().marker_top, cell_top(first_free->y));
  } else {
    // Cell 19 lies 18 pitches past the first cell, and both axes are measured from kBoardTop.
    EXPECT_EQ(game.view().marker_left, 18 * kCellPitch + kBoardTop) << "marker on (19, 19)";
    EXPECT_EQ(game.view().marker_top, 18 * kCellPitch + kBoardTop);
  }

  const auto& used = game.builder().used_words();
  EXPECT_TRUE(is_consistent(game.solution(), used)) << "every run is a listed word";
  // With a limit of 2 the count stops at two, so 1 means the solution is unique.
  EXPECT_EQ(count_solutions(game.solution(), used, 2), 1) << "exactly one solution";
  EXPECT_TRUE(game.builder().last_draw_stats().good());
  // The first used word is the seed word, which is 9 to 14 letters long.
  EXPECT_GE(used.front().size(), 9u);
  EXPECT_LE(used.front().size(), 14u);

  std::string used_words_file;
  for (const auto& word : used) print_line(used_words_file, word);
  // croise.txt lists the words in the order they were placed, one CR LF line each.
  EXPECT_EQ(fx.read("croise.txt"), used_words_file);

  const auto lines = lines_of(fx.read("entre.txt"));
  // entre.txt holds 20 grid rows, a count line and then the words. With 40 words that is 61 lines,
  // and line index 20 is " 40 ".
  ASSERT_EQ(lines.size(), 21 + used.size());
  for (int y = 1; y <= kGridSize; ++y) EXPECT_EQ(lines[static_cast<std::size_t>(y - 1)], game.solution().row_text(y));
  EXPECT_EQ(lines[20], " " + std::to_string(used.size()) + " ");
  const std::vector<std::string> listed(lines.begin() + 21, lines.end());
  EXPECT_EQ(listed, sorted_puzzle_words(used));
  EXPECT_EQ(game.play().words(), listed);

  // Set out for play: blocks painted and copied, headings before each length.
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x) {
      const bool block = is_blocked(game.solution().at(x, y));
      EXPECT_EQ(game.play().player_grid().at(x, y), block ? kBlockCell : kFreeCell);
      EXPECT_EQ(game.view().board.paint(x, y), block ? CellPaint::Block : CellPaint::Nothing);
    }
  const auto& labels = game.view().word_list.labels();
  std::size_t headings = 0;
  // The listed words are grouped by length, so one heading is due at the first word and at each
  // change of length. For example, lengths 3, 3, 4 need 2 headings.
  for (std::size_t i = 0; i < listed.size(); ++i) headings += i == 0 || listed[i].size() != listed[i - 1].size() ? 1 : 0;
  // Labels to spare: a heading due at the foot of a column moves to the head of the next.
  std::size_t spare = labels.size() > listed.size() + headings ? labels.size() - listed.size() - headings : 0;
  std::size_t k = 0;
  std::size_t length = 0;
  for (const auto& word : listed) {
    if (word.size() != length) {
      length = word.size();
      // Indices 33 and 67 are the ones the test treats as column feet. Each shift there uses one
      // spare label, so there are never more blank slots than labels left over.
      if (spare > 0 && (k == 33 || k == 67)) {
        EXPECT_EQ(labels[k].caption, "") << "no heading alone at a column's foot";
        ++k;
        --spare;
      }
      // A heading is three blanks followed by the length, such as "   9".
      EXPECT_EQ(labels[k].caption, "   " + std::to_string(length));
      EXPECT_EQ(labels[k].colour, kHighlight);
      ++k;
    }
    // The word list may hold more words than there are labels; words past the last label are not
    // checked.
    if (k >= labels.size()) break;
    EXPECT_EQ(labels[k].caption, word);
    EXPECT_EQ(labels[k].colour, game.view().copyright_colour);
    EXPECT_FALSE(labels[k].border);
    ++k;
  }
  // Labels left after the last word must be blank.
  for (; k < labels.size(); ++k) EXPECT_EQ(labels[k].caption, "");
}

// Range excludes 26, so this runs seeds 1 to 25 for each language, 50 cases in all.
INSTANTIATE_TEST_SUITE_P(BothLanguages, SeededGeneration,
                         ::testing::Combine(::testing::Values("En", "Fr"),
                                            ::testing::Range<std::uint32_t>(1, 26)));

TEST(Generation, SameSeedSamePuzzle) {
  GameFixture a(77);
  GameFixture b(77);
  a.generate_to_end();
  b.generate_to_end();
  EXPECT_EQ(a.read("entre.txt"), b.read("entre.txt"));
  // A third generation on `a` moves its random source on, so its puzzle no longer matches `b`'s.
  a.generate_to_end();
  EXPECT_NE(a.read("entre.txt"), b.read("entre.txt"));
}

// The animated generation, tick by tick, ends on the very grid the draw search found
// headless for the puzzle number the game drew from its random source.
TEST(Generation, TheTicksRebuildThePuzzleTheSearchChose) {
  for (const char* language : {"En", "Fr"}) {
    for (std::uint32_t seed : {11u, 12u, 13u}) {
      GameFixture fx(seed);
      fx.game->settings().set_language_code(language);
      fx.generate_to_end();

      LanguageWordLists lists(GRIDLARK_DATA, language);
      Random random(seed);
      // Replays the game's draw: a fresh Random with the same seed gives the same number from
      // uniform(1, 99999).
      const auto drawn = static_cast<std::uint32_t>(random.uniform(1, 99999));
      EXPECT_EQ(fx.game->identity().number(), PuzzleNumber(drawn, language));
      const DrawResult draw = search_numbered_draw(PuzzleNumber(drawn, language), lists);
      ASSERT_TRUE(draw.seed.has_value());
      EXPECT_EQ(fx.game->solution(), draw.grid) << language << seed;
      EXPECT_EQ(fx.game->builder().used_words(), draw.words);
      // The draw count must match as well, so the game searched exactly as many draws as the
      // headless search did.
      EXPECT_EQ(fx.game->builder().last_draw_stats().draws, draw.stats.draws);
    }
  }
}

TEST(Generation, WithoutTheFilterTheFirstDrawIsKept) {
  GameFixture fx(21);
  // With the filter off, the first draw is kept as it is and still has to fill the board.
  fx.game->set_draw_filter(false);
  fx.generate_to_end();
  EXPECT_EQ(fx.game->builder().last_draw_stats().draws, 1);
  EXPECT_TRUE(board_is_full(fx.game->solution()));
}

TEST(Generation, SeedsVaryInLengthAndPlace) {
  GameFixture fx(5);
  std::set<std::size_t> lengths;
  // 60 starts are enough here to see all six seed lengths; each start rewrites croise.txt and
  // resets the player's grid.
  for (int n = 0; n < 60; ++n) {
    fx.game->start_puzzle();
    const std::string seed = fx.game->builder().used_words().front();
    lengths.insert(seed.size());
    int row = 0;
    int column = 0;
    // The seed is looked for as text along the rows, taking the first row that holds it; the
    // column is 1-based.
    for (int y = 1; y <= kGridSize && row == 0; ++y)
      for (int x = 1; x <= kGridSize; ++x)
        if (fx.game->solution().row_text(y).find(seed) != std::string::npos) {
          row = y;
          column = static_cast<int>(fx.game->solution().row_text(y).find(seed)) + 1;
          break;
        }
    ASSERT_GE(row, 2);
    ASSERT_LE(row, 19);
    EXPECT_GE(column, 2);
    EXPECT_LE(column + static_cast<int>(seed.size()) - 1, 18);
    // croise.txt begins with the seed word on a CR LF line of its own.
    EXPECT_EQ(fx.read("croise.txt").substr(0, seed.size() + 2), seed + "\r\n");
    EXPECT_EQ(fx.game->play().player_grid(), Grid()) << "the player's grid starts empty";
  }
  EXPECT_EQ(lengths, (std::set<std::size_t>{9, 10, 11, 12, 13, 14}));
}

TEST(Generation, ARestartWhileFinishingStillRunsToTheEnd) {
  GameFixture fx(3);
  Game& game = *fx.game;
  game.start_puzzle();
  while (!game.builder().finishing()) game.tick();
  // Starting again must clear the finishing state, so the ticks that follow build a new puzzle to
  // the end.
  game.start_puzzle();  // between the finishing tick and the one that would stop
  EXPECT_FALSE(game.builder().finishing());
  fx.run_ticks();
  EXPECT_TRUE(is_finished_puzzle(game.solution(), game.builder().used_words()));
  // The first 20 bytes of entre.txt are grid row 1, so the saved file belongs to the restarted
  // puzzle.
  EXPECT_EQ(fx.read("entre.txt").substr(0, 20), game.solution().row_text(1));
}

TEST(Generation, AMissingWordListStartsNothingAndKeepsTheLastPuzzle) {
  TempFolder empty_program;
  // An empty program folder has no word lists, so each start must fail with one message naming a
  // list and leave entre.txt untouched.
  GameFixture fx(1, empty_program.path());
  fx.write("entre.txt", "last good puzzle");
  for (const char* language : {"En", "Fr"}) {
    fx.messages.shown.clear();
    fx.game->settings().set_language_code(language);
    fx.game->start_puzzle();
    EXPECT_FALSE(fx.game->view().turn_timer_running);
    ASSERT_EQ(fx.messages.shown.size(), 1u);
    EXPECT_THAT(fx.messages.shown[0].text,
                ::testing::MatchesRegex(std::string(language) == "Fr"
                                            ? "Liste de mots absente ou vide : mots1[0-4]\\.txt|Liste de mots absente ou vide : mots9\\.txt"
                                            : "Word list missing or empty: words(9|1[0-4])\\.txt"));
  }
  EXPECT_EQ(fx.read("entre.txt"), "last good puzzle");
}

TEST(Generation, WordListsAreReadAgainWhenTheyChange) {
  TempFolder program;
  for (int length = 9; length <= 14; ++length)
    GameFixture::write_list(program.path(), "words" + std::to_string(length) + ".txt",
                            {std::string(static_cast<std::size_t>(length), 'A')});
  GameFixture fx(1, program.path());
  fx.game->start_puzzle();
  EXPECT_EQ(fx.game->builder().used_words().front().front(), 'A');
  for (int length = 9; length <= 14; ++length)
    GameFixture::write_list(program.path(), "words" + std::to_string(length) + ".txt",
                            {std::string(static_cast<std::size_t>(length), 'B') + "X", std::string(static_cast<std::size_t>(length), 'B')});
  fx.game->start_puzzle();
  EXPECT_EQ(fx.game->builder().used_words().front().front(), 'B') << "the changed files were read";
}

}  // namespace
}  // namespace gridlark

namespace gridlark {
namespace {

// The game, ticking turn by turn, builds exactly the puzzle the headless generator prints for
// the number the game drew from its seed (gridlark-gen --number N, and --seed S --format ipuz,
// which draws its numbers the same way): the same search, the same bytes in entre.txt.
TEST(Generation, TheGameBuildsTheHeadlessGeneratorsPuzzleForItsNumber) {
  // Uses the fixture word lists for both the game and the headless search, so both draw from the
  // same words.
  const std::filesystem::path lists_folder = std::filesystem::path(GRIDLARK_FIXTURES) / "wordlists";
  for (const char* language : {"En", "Fr"}) {
    for (const std::uint32_t seed : {7U, 42U, 2026U}) {
      GameFixture fx(seed, lists_folder);
      fx.game->settings().set_language_code(language);
      fx.generate_to_end();
      Random random(seed);
      const PuzzleNumber number(static_cast<std::uint32_t>(random.uniform(1, 99999)), language);
      LanguageWordLists lists(lists_folder, language);
      const DrawResult draw = search_numbered_draw(number, lists);
      // The game's saved bytes must equal what `format_puzzle` writes for the searched grid and
      // words.
      EXPECT_EQ(fx.read("entre.txt"), format_puzzle(draw.grid, draw.words)) << language << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace gridlark
