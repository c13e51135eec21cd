/*
 * Checks how word lists are named, parsed and loaded. Parsing keeps only entries of the list's
 * length, splits them on commas and line ends, converts UTF-8 to Windows-1252 and lower case to
 * capitals, and stops at a thousand words. A quoted entry sends the text through a field reader,
 * and other text takes a faster split that must agree with it. WordListStore reads a file per
 * language and length, rereads it when its size or time changes, and builds an index per read.
 * first_unusable_list walks the lengths in order and names the first list that gives no word.
 * Every letter a list can keep must survive a round trip through the progress file.
 */
#include "core/files/word_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/progress_file.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace gridlark {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(WordLists, FileNamesFollowTheLanguage) {
  struct Case {
    const char* language;
    int length;
    const char* name;
  };
  // Only "Fr" spelt exactly that way picks the "mots" files. Any other case, or an empty language,
  // gives the "words" files.
  for (const Case& c : {Case{"Fr", 9, "mots9.txt"}, Case{"En", 9, "words9.txt"},
                        Case{"fr", 9, "words9.txt"}, Case{"", 12, "words12.txt"},
                        Case{"Fr", 10, "mots10.txt"}, Case{"FR", 2, "words2.txt"}}) {
    EXPECT_EQ(word_list_file_name(c.language, c.length), c.name) << c.language << c.length;
  }
}

TEST(WordLists, KeepsTheWordsOfTheListsLengthInFileOrder) {
  EXPECT_THAT(parse_word_list("CAT\r\nDOG\r\n", 3), ElementsAre("CAT", "DOG"));
  // Commas, line ends and blank lines all separate entries, and a last entry without a line end is
  // kept.
  EXPECT_THAT(parse_word_list("CAT,DOG\r\n\r\nEMU", 3), ElementsAre("CAT", "DOG", "EMU"));
  EXPECT_THAT(parse_word_list("CAT\r\nLONGER\r\nAB\r\nA0B\r\n\"OWL\"\r\n", 3), ElementsAre("CAT", "OWL"))
      << "entries of another length and entries holding the block mark cannot be placed";
  EXPECT_THAT(parse_word_list("", 3), IsEmpty());
  // Three bytes make the right length, but none of them is kept as a word.
  EXPECT_THAT(parse_word_list(std::string("\0\xFF\x01\r\n", 4), 3), IsEmpty());
}

TEST(WordLists, ReadsUtf8ListsIntoWindows1252) {
  // ÇA becomes two bytes and is dropped for its length. The leading UTF-8 byte-order mark is
  // skipped, not read as part of CAT's neighbour.
  EXPECT_THAT(parse_word_list("\xEF\xBB\xBF" "ÉTÉ\r\nÇA\r\nŒUF\r\n日本語\r\nMER\r\n", 3),
              ElementsAre("\xC9T\xC9", "\x8C" "UF", "MER"))
      << "a word Windows-1252 cannot hold is skipped";
  EXPECT_THAT(parse_word_list("\xC9T\xC9\r\n", 3), ElementsAre("\xC9T\xC9"))
      << "bytes that are not UTF-8 are Windows-1252 already";
}

// The board holds capitals and the player types capitals: a list written in small letters
// gives words that can be typed, in either of its encodings.
TEST(WordLists, SmallLettersAreMadeCapitalsAsTheListLoads) {
  EXPECT_THAT(parse_word_list("cat\r\nDoG\r\nemu\r\n", 3), ElementsAre("CAT", "DOG", "EMU"));
  EXPECT_THAT(parse_word_list("été\r\nœuf\r\n", 3), ElementsAre("\xC9T\xC9", "\x8C" "UF"))
      << "UTF-8 small letters";
  EXPECT_THAT(parse_word_list("\xE9t\xE9\r\n\x9Cuf\r\n\xFF" "es\r\n", 3), ElementsAre("\xC9T\xC9", "\x8C" "UF", "\x9F" "ES"))
      << "Windows-1252 small letters";
  EXPECT_THAT(parse_word_list("a\xF7" "b\r\n", 3), ElementsAre("A\xF7" "B")) << "the division sign is no letter";
  EXPECT_EQ(cp1252_upper("stra\xDF" "e \xB5"), "STRA\xDF" "E \xB5") << "no one-letter capital";
}

// A list of plain ASCII without quotes is split without the field reader; it must keep what
// the field reader keeps. A quoted entry of another length sends the same text through the
// field reader, and changes nothing else.
TEST(WordLists, PlainListsAreSplitAsTheFieldReaderSplitsThem) {
  const char* texts[] = {
      "CAT\r\nDOG\r\n",          "CAT\rDOG\nEMU",           "CAT\r\r\nDOG\n\rEMU\n\n",
      "  CAT,\tDOG , EMU\r\n",    "CAT,,DOG,\r\n,EMU,",     "cat\r\nDoG\r\nemu",
      "C T\r\nC.T\r\nC0T\r\nC\x7FT\r\nC\x01T\r\nOWL", "\r\n\r\n  \r\nCATS\r\nCAT  \r\nCAT",
      "",                          ",",                        "CAT",
  };
  for (const char* text : texts) {
    for (const int length : {3, 4}) {
      // The added quoted entry is one letter long, so it can never be kept at length 3 or 4. Its
      // quotes send the whole text through the field reader, whose result must match the plain
      // split.
      EXPECT_EQ(parse_word_list(text, length), parse_word_list(std::string(text) + "\r\n\"Q\"", length))
          << text << " of length " << length;
    }
  }
  std::string many;
  // Every third entry is "ab," and the others are "CD", which gives 400 plus 800, so 1200
  // two-letter words. Both readers must stop at the same thousand.
  for (int i = 0; i < 1200; ++i) many += i % 3 == 0 ? "ab,\r\n" : "CD\r";
  EXPECT_EQ(parse_word_list(many, 2), parse_word_list(many + "\"Q\"", 2));
  EXPECT_EQ(parse_word_list(many, 2).size(), 1000u);
}

// The check of unusable lists reads each file once; the load that follows takes its bytes,
// unless the file changed in between.
TEST(WordLists, AListLookedAtBeforeItsLoadIsTheFileAsItIsWhenLoaded) {
  TempFolder folder;
  const auto path = folder.path() / "words3.txt";
  ASSERT_TRUE(write_file_atomically(path, "CAT\r\nDOG\r\n"));
  WordListStore store(folder.path());
  // The check reads the file, and the load that follows takes those bytes instead of reading them
  // again.
  EXPECT_TRUE(store.usable("En", 3));
  ASSERT_NE(store.load("En", 3), nullptr);
  EXPECT_THAT(*store.load("En", 3), ElementsAre("CAT", "DOG"));
  EXPECT_NE(store.index("En", 3), nullptr);
  EXPECT_TRUE(store.usable("En", 3)) << "a loaded list";

  WordListStore changed(folder.path());
  EXPECT_TRUE(changed.usable("En", 3));
  // The rewrite changes the file between the check and the load, from 10 bytes to 15, so the load
  // reads it again.
  ASSERT_TRUE(write_file_atomically(path, "EMU\r\nOWL\r\nYAK\r\n"));
  ASSERT_NE(changed.load("En", 3), nullptr);
  EXPECT_THAT(*changed.load("En", 3), ElementsAre("EMU", "OWL", "YAK")) << "read again";
  EXPECT_FALSE(changed.usable("En", 4)) << "missing";
  ASSERT_TRUE(write_file_atomically(folder.path() / "words4.txt", "CAT\r\n"));
  // A file with no word of its length counts as unusable, yet loading it gives an empty list, not
  // a null.
  EXPECT_FALSE(changed.usable("En", 4)) << "no word of its length";
  EXPECT_THAT(*changed.load("En", 4), IsEmpty());
}

// Before a run starts, each list is looked at: the first that gives no word is named, and
// one too large to be read is told apart.
TEST(WordLists, TheFirstUnusableListIsNamed) {
  TempFolder folder;
  for (int length = kShortestWord; length <= kLongestWord; ++length)
    ASSERT_TRUE(write_file_atomically(folder.path() / word_list_file_name("En", length), std::string(length, 'E') + "\r\n"));
  WordListStore store(folder.path());
  EXPECT_EQ(first_unusable_list(store, "En"), std::nullopt);
  const auto unusable = [&] {
    const auto found = first_unusable_list(store, "En");
    return found ? std::to_string(found->length) + (found->too_large ? " too large" : " missing or empty") : "none";
  };
  EXPECT_EQ(unusable(), "none");
  // One byte over the largest readable size makes the length 12 list the one reported, as too
  // large.
  ASSERT_TRUE(write_file_atomically(folder.path() / "words12.txt", std::string(kLargestWordListFile + 1, 'E')));
  EXPECT_EQ(unusable(), "12 too large");
  // Each later breakage is at a shorter length, and the lowest unusable length is always the one
  // named.
  ASSERT_TRUE(write_file_atomically(folder.path() / "words5.txt", "\x01\x02garbage, not one five-letter word\r\n"));
  EXPECT_EQ(unusable(), "5 missing or empty");
  ASSERT_TRUE(write_file_atomically(folder.path() / "words3.txt", ""));
  EXPECT_EQ(unusable(), "3 missing or empty");
  std::filesystem::remove(folder.path() / "words2.txt");
  EXPECT_EQ(unusable(), "2 missing or empty");
  // With every French file absent, the report is the shortest length.
  EXPECT_EQ(first_unusable_list(store, "Fr")->length, 2) << "the French lists are not there at all";
}

TEST(WordLists, KeepsAtMostAThousandWords) {
  // Turns i into W followed by four letters, one per decimal digit, with the last digit last:
  // word(123) is "WABCD". Every i below 10000 gives a different five-letter word.
  const auto word = [](int i) {
    std::string w = "W";
    for (int d = 0; d < 4; ++d, i /= 10) w.insert(1, 1, static_cast<char>('A' + i % 10));
    return w;
  };
  std::string bytes;
  for (int i = 0; i < 1500; ++i) bytes += word(i) + "\r\n";
  const WordList words = parse_word_list(bytes, 5);
  ASSERT_EQ(words.size(), 1000u);
  // The first thousand entries are kept in file order, and later ones are dropped.
  EXPECT_EQ(words.front(), word(0));
  EXPECT_EQ(words.back(), word(999));
  std::string exactly;
  for (int i = 0; i < 1000; ++i) exactly += "ABCDE\r\n";
  // Repeated entries are not merged and count toward the thousand.
  EXPECT_EQ(parse_word_list(exactly, 5).size(), 1000u);
}

// Every letter a list lets into a word can be kept in the progress file and comes back from
// it: a word the progress cannot hold would lose its letters and its placed mark at restart.
TEST(WordLists, EveryLetterAListKeepsComesBackFromTheProgress) {
  const Grid solution = corner_grid();
  // Every byte but 0 is tried as a three-letter word of that byte. Only the letters the list
  // keeps, after capitals, go through the progress file.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string word(3, static_cast<char>(byte));
    const WordList kept = parse_word_list(word + "\r\n", 3);
    if (kept.empty()) continue;
    const char letter = kept[0][0];
    Progress progress{"digest", solution, 0, 0, {}};
    // The kept letter is put in a player cell, and it must come back unchanged from the written
    // progress.
    progress.player.at(1, 1) = letter;
    const auto back = read_progress(format_progress(progress), "digest", solution);
    ASSERT_TRUE(back.has_value()) << "byte " << byte;
    EXPECT_EQ(back->player.at(1, 1), letter) << "byte " << byte;
  }
  // A word holding a byte the list refuses, such as the dot, is dropped while its neighbours stay.
  EXPECT_THAT(parse_word_list("C.T\r\nCAT\r\n", 3), ElementsAre("CAT"));
}

// A list written at a time past what the library's clock can hold (after 2262) is read as
// any other.
TEST(WordLists, AListModifiedFarInTheFutureIsRead) {
  TempFolder folder;
  const auto path = folder.path() / "words3.txt";
  ASSERT_TRUE(write_file_atomically(path, "CAT\r\n"));
  const timespec year_2300[2] = {{10'413'792'000, 0}, {10'413'792'000, 0}};
  struct stat status {};
  // The test needs the file system to set and return exactly this time, and it is skipped
  // otherwise.
  if (::utimensat(AT_FDCWD, path.c_str(), year_2300, 0) != 0 || ::stat(path.c_str(), &status) != 0 ||
      status.st_mtim.tv_sec != 10'413'792'000) {
    GTEST_SKIP() << "this file system cannot hold a time in 2300";
  }
  WordListStore store(folder.path());
  ASSERT_NE(store.load("En", 3), nullptr);
  EXPECT_THAT(*store.load("En", 3), ElementsAre("CAT"));
  ASSERT_TRUE(write_file_atomically(path, "DOG\r\nEMU\r\n"));
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), year_2300, 0), 0);
  // The rewrite keeps the same time but grows from 5 to 10 bytes, so the change of size alone
  // makes the store read the file again.
  EXPECT_THAT(*store.load("En", 3), ElementsAre("DOG", "EMU")) << "a change of size is noticed";
}

TEST(WordLists, TheStoreReadsTheFileOfTheLanguageAndNoticesChanges) {
  TempFolder folder;
  WordListStore store(folder.path());
  EXPECT_EQ(store.load("En", 3), nullptr) << "missing file";
  ASSERT_TRUE(write_file_atomically(folder.path() / "words3.txt", "CAT\r\nDOG\r\n"));
  ASSERT_TRUE(write_file_atomically(folder.path() / "mots3.txt", "CHAT\r\nRAT\r\n"));
  ASSERT_NE(store.load("En", 3), nullptr);
  EXPECT_THAT(*store.load("En", 3), ElementsAre("CAT", "DOG"));
  // CHAT has four letters, so the French list of length 3 keeps only RAT.
  EXPECT_THAT(*store.load("Fr", 3), ElementsAre("RAT"));
  ASSERT_TRUE(write_file_atomically(folder.path() / "words3.txt", "EMU\r\n"));
  // The store reads the English file again after the rewrite, which shrank it from 10 bytes to 5.
  EXPECT_THAT(*store.load("En", 3), ElementsAre("EMU"));
  std::filesystem::remove(folder.path() / "words3.txt");
  // Once the file is gone the list read before is not handed out any more.
  EXPECT_EQ(store.load("En", 3), nullptr);
  EXPECT_EQ(store.load("En", 15), nullptr);
  EXPECT_EQ(store.load("En", 1), nullptr);
}

TEST(WordLists, TheShippedListsAreWhole) {
  WordListStore store(GRIDLARK_DATA);
  for (const char* language : {"En", "Fr"}) {
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
      const WordList* list = store.load(language, length);
      ASSERT_NE(list, nullptr) << language << length;
      // Each shipped list must hold more than 20 words for lengths up to 3 and more than 200 above
      // that.
      EXPECT_GT(list->size(), length <= 3 ? 20u : 200u) << language << length;
    }
  }
}

}  // namespace
}  // namespace gridlark
