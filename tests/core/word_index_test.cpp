/*
 * Checks the word index against plain scans of the list. first_by_reading and holding_by_reading
 * walk every entry in list order with each check written out. Randomly built lists and questions
 * then compare the index's answers, counts and selected entries with theirs. Further tests pin
 * down that an index knows only the exact list object and length it was built from, and that the
 * store builds a fresh index on each read of a file. Two WordSource wrappers over the same lists,
 * one handing out indexes and one not, then drive whole generations side by side to show that both
 * paths fit the same words turn by turn.
 */
#include "core/puzzle/word_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/word_lists.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/generator.h"
#include "hostile_lists/hostile_word_lists.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// The first entry found the plain way: every entry in list order, all checks spelt out.
template <typename Accept>
int first_by_reading(const WordList& words, int length, int position, char letter,
                     int second_position, char second_letter, Accept accept) {
  // Positions count from 1. A first position outside 1..length matches nothing, and a second
  // position of 0 means no second letter is asked for.
  if (position < 1 || position > length) return -1;
  if (second_position != 0 && (second_position < 1 || second_position > length)) return -1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() != static_cast<std::size_t>(length)) continue;
    if (word[static_cast<std::size_t>(position - 1)] != letter) continue;
    if (second_position != 0 && word[static_cast<std::size_t>(second_position - 1)] != second_letter)
      continue;
    // The caller's check is asked only about entries that already hold the letters, and the first
    // entry it accepts ends the search.
    if (accept(static_cast<int>(i))) return static_cast<int>(i);
  }
  return -1;
}

TEST(WordIndex, FindsTheFirstEntryInListOrderAsReadingTheListDoes) {
  // Short words over a small alphabet (with a byte above 127) so that questions often have
  // many answers; some entries of other lengths, some repeated; lists across block edges.
  const std::string alphabet = "ABE\xC9";
  std::mt19937 engine(2026);
  // Draws a number in 0..n-1 from the engine. The modulo's slight bias does not matter to these
  // tests.
  const auto pick = [&engine](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
  // The sizes straddle 64 so that lists end just before, on and just after a block edge; the size
  // 0 list has no entries at all.
  for (const int size : {0, 1, 63, 64, 65, 200, 1000}) {
    for (const int length : {2, 3, 5}) {
      WordList words;
      for (int i = 0; i < size; ++i) {
        // About one entry in ten repeats an earlier one, so a question can have twins among its
        // answers.
        if (!words.empty() && pick(10) == 0) {
          words.push_back(words[static_cast<std::size_t>(pick(static_cast<int>(words.size())))]);
          continue;
        }
        // About one entry in twelve is a letter longer than the index's length and must never be
        // an answer.
        const int n = pick(12) == 0 ? length + 1 : length;
        std::string word;
        for (int k = 0; k < n; ++k) word.push_back(alphabet[static_cast<std::size_t>(pick(4))]);
        words.push_back(word);
      }
      const WordIndex index(words, length);
      // The index must report being built from this very list object.
      ASSERT_TRUE(index.built_from(words));
      for (int q = 0; q < 300; ++q) {
        // Draws 0..length+1, so both ends outside the word are asked about as well.
        const int position = pick(length + 2);  // 0 and length + 1 lie outside the word
        const char letter = alphabet[static_cast<std::size_t>(pick(4))];
        // One question in three has no second letter. Otherwise the second position is drawn like
        // the first, 0 included.
        const int second_position = pick(3) == 0 ? 0 : pick(length + 2);
        const char second_letter = alphabet[static_cast<std::size_t>(pick(4))];
        const auto refused = static_cast<unsigned>(engine());  // each entry refused by the caller's check or not
        // Entry i is refused when bit i%32 of the mask is set, so both searches see the same
        // refusals. A mask of 0b101 refuses entries 0, 2, 32, 34 and so on.
        const auto accept = [refused](int entry) { return ((refused >> (entry % 32)) & 1U) == 0; };
        EXPECT_EQ(index.first_word(position, letter, second_position, second_letter, accept),
                  first_by_reading(words, length, position, letter, second_position, second_letter, accept))
            << "size " << size << " length " << length << " question " << q;
      }
    }
  }
}

// The entries holding every letter at its place and not excluded, the plain way.
std::vector<int> holding_by_reading(const WordList& words, int length,
                                    const std::vector<WordIndex::LetterAt>& letters,
                                    const std::vector<bool>& excluded) {
  std::vector<int> found;
  // With no letters asked for, nothing is found, not the whole list.
  if (letters.empty()) return found;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() != static_cast<std::size_t>(length) || excluded[i]) continue;
    bool holds = true;
    for (const auto& [position, letter] : letters) {
      // A letter at a position outside 1..length makes the entry fail, so such a question finds
      // nothing.
      holds = holds && position >= 1 && position <= length &&
              word[static_cast<std::size_t>(position - 1)] == letter;
    }
    if (holds) found.push_back(static_cast<int>(i));
  }
  return found;
}

TEST(WordIndex, FindsCountsAndSelectsTheEntriesHoldingLettersAsReadingTheListDoes) {
  const std::string alphabet = "ABE\xC9";
  std::mt19937 engine(2027);
  const auto pick = [&engine](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
  for (const int size : {1, 63, 64, 65, 200, 1000}) {
    for (const auto& [length, twins] : {std::pair{2, true}, std::pair{3, true}, std::pair{5, true}, std::pair{7, false}}) {
      WordList words;
      for (int i = 0; i < size; ++i) {
        if (twins && !words.empty() && pick(10) == 0) {
          words.push_back(words[static_cast<std::size_t>(pick(static_cast<int>(words.size())))]);
          continue;
        }
        std::string word;
        // About one entry in twelve is a letter short and must never be found.
        const int n = pick(12) == 0 ? length - 1 : length;
        for (int k = 0; k < n; ++k) word.push_back(alphabet[static_cast<std::size_t>(pick(4))]);
        if (!twins && std::find(words.begin(), words.end(), word) != words.end()) continue;
        words.push_back(word);
      }
      const WordIndex index(words, length);
      for (int q = 0; q < 200 && !words.empty(); ++q) {
        // Excluded: every entry spelt as one of a few words, as the generator excludes the
        // words already in the puzzle (a list may hold a word twice).
        WordIndex::EntrySet excluded_set;
        std::vector<bool> excluded(words.size(), false);
        // Excludes zero to three words for each question.
        for (int n = pick(4); n > 0; --n) {
          const int entry = pick(static_cast<int>(words.size()));
          const std::string& word = words[static_cast<std::size_t>(entry)];
          // Exclusion is tried both from an entry number, only when that entry has the index's
          // length, and from a spelling. Both must cover every entry spelt that way, as the mirror
          // below marks them.
          if (word.size() == static_cast<std::size_t>(length) && pick(2) == 0) {
            index.add_entry_and_twins(entry, word, excluded_set);
          } else {
            index.add_entries_of(word, excluded_set);
          }
          for (std::size_t i = 0; i < words.size(); ++i) {
            // A drawn word of another length excludes nothing, since the index never holds it.
            excluded[i] = excluded[i] || (words[i] == word && word.size() == static_cast<std::size_t>(length));
          }
        }
        std::vector<WordIndex::LetterAt> letters;
        // Asks for 0..length letters, with places that may lie outside the word, so some questions
        // ask for none.
        for (int n = pick(length + 1); n > 0; --n) {
          letters.push_back({pick(length + 2), alphabet[static_cast<std::size_t>(pick(4))]});
        }
        const std::vector<int> expected = holding_by_reading(words, length, letters, excluded);
        // The result set starts with its first block full, so any bits that find_words only added
        // to would show up.
        WordIndex::EntrySet found{~std::uint64_t{0}};  // whatever it held before is replaced
        // find_words returns the number of entries found, which must equal the plain count.
        ASSERT_EQ(index.find_words(letters, excluded_set, found), static_cast<int>(expected.size()))
            << "size " << size << " length " << length << " question " << q;
        for (std::size_t n = 0; n < expected.size(); ++n) {
          // nth_entry gives the n-th found entry in list order, counting from 0.
          EXPECT_EQ(WordIndex::nth_entry(found, static_cast<int>(n)), expected[n]);
        }
        EXPECT_EQ(WordIndex::nth_entry(found, static_cast<int>(expected.size())), -1);
        // One past the last found entry and a negative n both give -1.
        EXPECT_EQ(WordIndex::nth_entry(found, -1), -1);
      }
    }
  }
}

TEST(WordIndex, KnowsTheListItWasBuiltFromAndOnlyItsLength) {
  WordList words{"CAT", "DOGS", "COT"};
  const WordIndex index(words, 3);
  const auto any = [](int) { return true; };
  // CAT, entry 0, holds C first and T third.
  EXPECT_EQ(index.first_word(1, 'C', 3, 'T', any), 0);
  // DOGS, entry 1, has four letters and is skipped, so COT, entry 2, is the first with O second.
  EXPECT_EQ(index.first_word(2, 'O', 0, '\0', any), 2);
  EXPECT_EQ(index.first_word(1, 'D', 0, '\0', any), -1) << "DOGS has another length";
  // Refusing entry 0 moves the answer on to COT, the next entry holding both letters.
  EXPECT_EQ(index.first_word(1, 'C', 3, 'T', [](int entry) { return entry != 0; }), 2);

  const WordList copy = words;
  // An equal copy is not the list the index was built from: built_from goes by the list object,
  // not its words.
  EXPECT_FALSE(index.built_from(copy));
  words.push_back("EMU");
  EXPECT_FALSE(index.built_from(words)) << "an entry was added after the index was built";
  EXPECT_FALSE(WordIndex().built_from(words));
  EXPECT_EQ(WordIndex().first_word(1, 'C', 0, '\0', any), -1);
  // Indexes for lengths 0 and 21 answer nothing, even with words of three letters in the list.
  for (const int length : {0, 21}) EXPECT_EQ(WordIndex(words, length).first_word(1, 'C', 0, '\0', any), -1);
}

TEST(WordIndex, TheStoreIndexesEachReadOfAList) {
  TempFolder folder;
  WordListStore store(folder.path());
  // Before any load there is no index to hand out.
  EXPECT_EQ(store.index("En", 3), nullptr);
  const auto any = [](int) { return true; };
  ASSERT_TRUE(write_file_atomically(folder.path() / "words3.txt", "CAT\r\nDOG\r\n"));
  const WordList* list = store.load("En", 3);
  ASSERT_NE(list, nullptr);
  // Loading the list builds its index too.
  ASSERT_NE(store.index("En", 3), nullptr);
  EXPECT_TRUE(store.index("En", 3)->built_from(*list));
  // DOG is entry 1 of the list as read.
  EXPECT_EQ(store.index("En", 3)->first_word(1, 'D', 0, '\0', any), 1);
  EXPECT_EQ(store.index("Fr", 3), nullptr) << "the French list was never read";

  // The same number of words, the same size of file: only the index built anew knows EMU.
  ASSERT_TRUE(write_file_atomically(folder.path() / "words3.txt", "EMU\r\nDOG\r\n"));
  // The new text has the same count of words and the same byte size. Moving the modification time
  // an hour ahead is what lets the store see that the file changed.
  std::filesystem::last_write_time(folder.path() / "words3.txt",
                                   std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  list = store.load("En", 3);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(store.index("En", 3)->built_from(*list));
  EXPECT_EQ(store.index("En", 3)->first_word(1, 'E', 0, '\0', any), 0);
  EXPECT_EQ(store.index("En", 3)->first_word(1, 'C', 0, '\0', any), -1);
}

// Hands out another source's lists but never an index: the generator then reads each list
// word by word.
class ListsWithoutIndex : public WordSource {
 public:
  // Keeps a reference, so the wrapped source must outlive this wrapper.
  explicit ListsWithoutIndex(WordSource& source) : m_source(source) {}
  const WordList* word_list(int length) override { return m_source.word_list(length); }

 private:
  WordSource& m_source;
};

// Hands out another source's lists and indexes, counting the indexes it gave that the
// generator can fit through (built from the very list it is given): proof that the index
// path ran.
class CountedIndexes : public WordSource {
 public:
  explicit CountedIndexes(WordSource& source) : m_source(source) {}
  const WordList* word_list(int length) override { return m_source.word_list(length); }
  // The index is passed on whatever it is. It is counted only when both it and the list exist, it
  // was built from that very list and it has the asked length.
  const WordIndex* word_index(int length) override {
    const WordIndex* index = m_source.word_index(length);
    const WordList* list = m_source.word_list(length);
    if (index != nullptr && list != nullptr && index->built_from(*list) && index->length() == length) ++m_usable;
    return index;
  }
  [[nodiscard]] long usable() const { return m_usable; }

 private:
  WordSource& m_source;
  long m_usable = 0;
};

// Whole generations from the same seeds, fitting through the index and by reading the lists,
// end on the same grid with the same words, turn by turn, with either word choice: the
// varied choice counts and selects over the index the words the reading finds.
class IndexedFitting : public ::testing::TestWithParam<WordChoice> {};

TEST_P(IndexedFitting, TheGeneratorFitsTheSameWordsWithTheIndexAsWithout) {
  // Each folder of lists is paired with the temporary folder that owns it. The shipped data folder
  // has no owner, while the hostile folders live until the test ends.
  std::vector<std::pair<std::string, std::unique_ptr<TempFolder>>> folders;
  folders.emplace_back(GRIDLARK_DATA, nullptr);
  for (const HostileKind kind : {HostileKind::NearIdentical, HostileKind::Anagrams, HostileKind::Repeated}) {
    auto folder = std::make_unique<TempFolder>();
    ASSERT_TRUE(write_hostile_lists(kind, folder->path()));
    folders.emplace_back(folder->path().string(), std::move(folder));
  }
  for (const auto& [folder, owner] : folders) {
    for (const char* language : {"En", "Fr"}) {
      LanguageWordLists lists(folder, language);
      // Both wrappers share one set of lists, so the only difference between the two generators is
      // whether an index is offered.
      CountedIndexes indexed(lists);
      ListsWithoutIndex plain(lists);
      Grid with_grid;
      Grid without_grid;
      Generator with(with_grid, indexed);
      Generator without(without_grid, plain);
      for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Random random(seed);
        DrawBounds bounds;
        // Filtering is turned off for the draw.
        bounds.filter = false;
        bounds.word_choice = GetParam();
        // The draw is searched once and its seed and random choices are given to both generators,
        // so they start alike.
        const DrawResult draw = search_draw(random, indexed, bounds);
        ASSERT_TRUE(draw.seed.has_value());
        // Both generators get copies of the same random stream, taken from the draw's choices or
        // from seed 0 when the draw has none.
        Random with_choices = draw.choices.value_or(Random(0));
        Random without_choices = with_choices;
        with.place_seed(*draw.seed, &with_choices);
        without.place_seed(*draw.seed, &without_choices);
        // Grids and examined cells are compared after every turn, so a difference shows up at the
        // turn it first appears.
        for (int turn = 0; turn < kTurnLimit; ++turn) {
          const bool going = with.run_turn();
          ASSERT_EQ(without.run_turn(), going);
          ASSERT_EQ(with_grid, without_grid) << folder << ' ' << language << " seed " << seed << " turn " << turn;
          ASSERT_EQ(with.examined_x(), without.examined_x());
          ASSERT_EQ(with.examined_y(), without.examined_y());
          if (!going) break;
        }
        EXPECT_EQ(with.used_words(), without.used_words());
      }
      // More than a thousand usable indexes handed out per folder and language shows that the
      // generator did fit through the index.
      EXPECT_GT(indexed.usable(), 1000) << folder << ' ' << language << ": the fitting went through the index";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothChoices, IndexedFitting, ::testing::Values(WordChoice::Classic, WordChoice::Varied),
                         [](const auto& param_info) { return std::string(word_choice_name(param_info.param)); });

}  // namespace
}  // namespace gridlark
