// The game under damaged files and folders it cannot write: it keeps working, keeps the
// last good puzzle, and answers each fault with its quiet handling or its clear message.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/files/puzzle_file.h"
#include "core/files/progress_file.h"
#include "core/shell/ini_access.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"
#include "tests/support/puzzle_checks.h"

namespace gridlark {
namespace {

using ::testing::StartsWith;

std::string random_bytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 engine(seed);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(engine() & 0xFF);
  return bytes;
}

std::vector<std::string> captions(const Game& game) {
  std::vector<std::string> out;
  for (const auto& label : game.view().word_list.labels()) out.push_back(label.caption);
  return out;
}

// The finished puzzle stands whole on the board and in the list beside it.
void expect_whole_puzzle(const Game& game) {
  EXPECT_FALSE(game.view().turn_timer_running);
  EXPECT_TRUE(is_finished_puzzle(game.solution(), game.builder().used_words()));
  EXPECT_EQ(game.play().words(), sorted_puzzle_words(game.builder().used_words()));
  EXPECT_EQ(game.view().word_list.labels()[1].caption, game.play().words().front());
}

// --- Files the game cannot write ----------------------------------------------------------

// A disk that takes no file larger than a few bytes, as a full one, for as long as it
// lives (root included): writes past the size fail instead of raising SIGXFSZ.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &m_old_limit);
    m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{16, m_old_limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &m_old_limit);
    std::signal(SIGXFSZ, m_old_handler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit m_old_limit{};
  void (*m_old_handler)(int) = nullptr;
};

struct Unwritable {
  const char* name;
  // Lays the fault in the files folder; what it returns keeps it there while it lives.
  std::function<std::shared_ptr<void>(const std::filesystem::path& files)> fault;
  bool puzzle_saved;  // whether entre.txt can still be written
};

void PrintTo(const Unwritable& c, std::ostream* out) { *out << c.name; }

class UnwritableFiles : public ::testing::TestWithParam<Unwritable> {};

// A root user writes through any permission bits, so each fault is one that no user can
// get past: a folder standing where a file must go, a full disk. A name a temporary file
// once had is no such place: nothing standing there can stop a save.
TEST_P(UnwritableFiles, EveryGenerationIsPlayedAndTheLastGoodPuzzleIsKept) {
  const Unwritable& c = GetParam();
  GameFixture first(11);
  first.generate_to_end();
  const std::string good = first.read("entre.txt");

  GameFixture fx(12);
  fx.write("entre.txt", good);
  std::shared_ptr<void> fault = c.fault(fx.files.path());
  for (int n = 1; n <= 3; ++n) {
    fx.generate_to_end();
    expect_whole_puzzle(*fx.game);
    if (c.puzzle_saved) {
      EXPECT_TRUE(fx.messages.shown.empty());
      EXPECT_EQ(fx.read("entre.txt"), format_puzzle(fx.game->solution(), fx.game->builder().used_words()));
    } else {
      ASSERT_EQ(fx.messages.shown.size(), static_cast<std::size_t>(n)) << "one message a failed save";
      EXPECT_THAT(fx.messages.shown.back().text, StartsWith("The puzzle could not be saved to "));
      EXPECT_EQ(fx.read("entre.txt"), good) << "the last good puzzle stays";
    }
  }

  // The next start restores the last puzzle that could be saved.
  fault.reset();
  RecordingMessages messages;
  Game restarted({GRIDLARK_DATA, fx.files.path()}, messages, 13);
  restarted.load();
  restarted.startup_tick();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(restarted.view().turn_timer_running);
  EXPECT_EQ(restarted.solution(), c.puzzle_saved ? fx.game->solution() : first.game->solution());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwritableFiles,
    ::testing::Values(
        Unwritable{"a_full_disk", [](const std::filesystem::path&) { return std::make_shared<FullDisk>(); }, false},
        Unwritable{"a_folder_under_the_temporary_name_of_old",
                   [](const std::filesystem::path& files) {
                     std::filesystem::create_directory(files / ("entre.txt.tmp-" + std::to_string(::getpid())));
                     return std::shared_ptr<void>();
                   },
                   true},
        Unwritable{"used_word_file_is_a_folder",
                   [](const std::filesystem::path& files) {
                     std::filesystem::create_directory(files / "croise.txt");
                     return std::shared_ptr<void>();
                   },
                   true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Faults, AFilesFolderThatCannotExistStillPlaysEveryPuzzle) {
  TempFolder root;
  ASSERT_TRUE(write_file_atomically(root.path() / "plain-file", "not a folder"));
  RecordingMessages messages;
  Game game({GRIDLARK_DATA, root.path() / "plain-file" / "files"}, messages, 21);

  game.load();
  ASSERT_EQ(messages.shown.size(), 1u) << "no place can keep the settings either";
  EXPECT_EQ(messages.shown[0].text,
            "Your settings cannot be saved here: your choices will not be remembered.");
  messages.shown.clear();
  game.startup_tick();  // no puzzle to restore: a new one starts
  for (int n = 1; n <= 3; ++n) {
    if (n > 1) game.start_puzzle();
    run_ticks(game);
    expect_whole_puzzle(game);
    ASSERT_EQ(messages.shown.size(), static_cast<std::size_t>(n));
    EXPECT_THAT(messages.shown.back().text, StartsWith("The puzzle could not be saved to "));
  }
}

TEST(Faults, APuzzleFileThatIsAFolderIsReplacedByANewPuzzleInMemory) {
  GameFixture fx(31);
  std::filesystem::create_directory(fx.file("entre.txt"));
  fx.game->load();
  fx.game->startup_tick();
  fx.run_ticks();
  expect_whole_puzzle(*fx.game);
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_THAT(fx.messages.shown[0].text, StartsWith("The puzzle could not be saved to "));
  EXPECT_TRUE(std::filesystem::is_directory(fx.file("entre.txt")));
}

// --- Damaged word lists -------------------------------------------------------------------

struct ListDamage {
  const char* name;
  std::function<std::string(const std::string& good)> damage;  // none: the file is missing
  // Whether the damaged list still gives words, at length 5 and at length 11.
  bool gives_five_letter_words;
  bool gives_eleven_letter_words;
  const char* refusal = "Word list missing or empty: ";  // when a seed list gives no word
};

void PrintTo(const ListDamage& c, std::ostream* out) { *out << c.name; }

// 500 words of the length that are not in the list, after its 1000 words.
std::string beyond_capacity(const std::string& good, std::size_t length) {
  std::string bytes = good;
  for (int i = 0; i < 500; ++i) {
    std::string word(length, 'Q');
    for (std::size_t k = 0, n = static_cast<std::size_t>(i); k < 3; ++k, n /= 26)
      word[length - 1 - k] = static_cast<char>('A' + n % 26);
    print_line(bytes, word);
  }
  return bytes;
}

// No word of the supplied lists starts with two Qs.
bool is_beyond_capacity_word(const std::string& word) { return word.starts_with("QQ"); }

// A line of 100 KiB before every few words of the list.
std::string with_long_lines(const std::string& good, int every) {
  const std::string long_line(100 * 1024, 'E');
  std::string bytes;
  int n = 0;
  for (const auto& word : read_fields(good)) {
    if (n++ % every == 0) print_line(bytes, long_line);
    print_line(bytes, word);
  }
  return bytes;
}

class DamagedWordList : public ::testing::TestWithParam<std::tuple<ListDamage, int>> {};

// The damaged list is one of the seed lengths (11) or a crossing length (5). A seed list
// that gives no word refuses the start with the name of the file, and the board keeps the
// last puzzle; any other damage costs at most some words (random bytes happen to hold a
// few entries of the right length, which are taken as words).
TEST_P(DamagedWordList, GenerationsFinishWholeOrStopWithTheFileNamed) {
  const auto& [c, length] = GetParam();
  TempFolder program;
  const bool gives_words = length == 5 ? c.gives_five_letter_words : c.gives_eleven_letter_words;
  for (int l = kShortestWord; l <= kLongestWord; ++l) {
    const std::string name = word_list_file_name("En", l);
    const std::string good = read_file(std::filesystem::path(GRIDLARK_DATA) / name).value();
    if (l != length) {
      write_file_atomically(program.path() / name, good);
    } else if (c.damage) {
      const std::string damaged = c.damage(good);
      write_file_atomically(program.path() / name, damaged);
    }
  }
  ASSERT_EQ(read_fields(read_file(std::filesystem::path(GRIDLARK_DATA) / word_list_file_name("En", length)).value()).size(),
            1000u) << "the supplied list is full";
  {
    WordListStore store(program.path());
    const WordList* list = store.load("En", length);
    EXPECT_EQ(list != nullptr && !list->empty(), gives_words) << "what the damaged list gives";
  }

  GameFixture fx(41, program.path());
  fx.generate_to_end();
  int refused = 0;
  for (int n = 0; n < 16; ++n) {
    const auto shown_before = captions(*fx.game);
    const std::string saved_before = fx.read("entre.txt");
    fx.messages.shown.clear();
    fx.generate_to_end();
    if (!fx.messages.shown.empty()) {
      ++refused;
      EXPECT_FALSE(gives_words);
      ASSERT_EQ(fx.messages.shown.size(), 1u);
      EXPECT_EQ(fx.messages.shown[0].text, std::string(c.refusal) + "words11.txt");
      EXPECT_EQ(captions(*fx.game), shown_before) << "the last puzzle stays on show";
      EXPECT_EQ(fx.read("entre.txt"), saved_before);
      continue;
    }
    expect_whole_puzzle(*fx.game);
    for (const auto& word : fx.game->builder().used_words()) EXPECT_FALSE(is_beyond_capacity_word(word)) << word;
  }
  if (gives_words) {
    EXPECT_EQ(refused, 0);
  } else if (length == 11) {
    EXPECT_GT(refused, 0) << "some seeds were drawn from the damaged list";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedWordList,
    ::testing::Combine(
        ::testing::Values(
            ListDamage{"missing", nullptr, false, false},
            ListDamage{"empty", [](const std::string&) { return std::string(); }, false, false},
            // Random bytes hold control characters and blanks, which no word may hold: at
            // length 11 no entry is free of them.
            ListDamage{"binary_garbage", [](const std::string&) { return random_bytes(64 * 1024, 7); }, true, false},
            ListDamage{"over_1000_entries",
                       [](const std::string& good) { return beyond_capacity(good, read_fields(good).front().size()); },
                       true, true},
            ListDamage{"lines_of_100_KiB", [](const std::string& good) { return with_long_lines(good, 200); }, true,
                       true},
            // Past 1 MiB a list is not read at all, and the refusal says why.
            ListDamage{"over_1_MiB_of_long_lines", [](const std::string& good) { return with_long_lines(good, 50); },
                       false, false, "Word list too large: "}),
        ::testing::Values(5, 11)),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).name) + "_length_" + std::to_string(std::get<1>(p.param));
    });

TEST(Faults, AListOverItsCapacityKeepsItsFirstThousandWords) {
  const std::string good = read_file(std::filesystem::path(GRIDLARK_DATA) / "words11.txt").value();
  const WordList words = parse_word_list(beyond_capacity(good, 11), 11);
  EXPECT_EQ(words, parse_word_list(good, 11));
  EXPECT_EQ(words.size(), kWordListCapacity);
}

// --- A damaged puzzle file ----------------------------------------------------------------

// entre.txt cut at every byte of a real puzzle file: a cut inside the last word still
// leaves a puzzle to play (its last word cut short); any earlier cut leaves none, and the
// cut file is kept as entre.txt.damaged while a new puzzle starts. Never a message.
TEST(Faults, APuzzleFileCutAnywhereIsPlayedOrKeptAside) {
  GameFixture real(52);
  real.generate_to_end();
  const std::string bytes = real.read("entre.txt");
  const Grid real_grid = real.game->solution();
  const std::vector<std::string> real_words = real.game->play().words();
  const std::size_t last_word = bytes.rfind("\r\n", bytes.size() - 3) + 2;

  GameFixture fx(53);
  fx.game->set_draw_filter(false);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    std::filesystem::remove(fx.file("entre.txt.damaged"));
    fx.write("entre.txt", bytes.substr(0, cut));
    fx.game->restore_puzzle();

    ASSERT_TRUE(fx.messages.shown.empty());
    if (cut <= last_word) {
      ASSERT_TRUE(fx.game->view().turn_timer_running) << "a new puzzle starts";
      EXPECT_EQ(fx.read("entre.txt.damaged"), bytes.substr(0, cut));
      EXPECT_FALSE(file_exists(fx.file("entre.txt")));
      continue;
    }
    EXPECT_EQ(fx.game->solution(), real_grid);
    const auto& words = fx.game->play().words();
    ASSERT_EQ(words.size(), real_words.size());
    EXPECT_TRUE(std::equal(words.begin(), words.end() - 1, real_words.begin()));
    EXPECT_TRUE(real_words.back().starts_with(words.back()));
  }
  fx.write("entre.txt", bytes);
  fx.game->restore_puzzle();
  EXPECT_EQ(fx.game->solution(), real_grid);
  EXPECT_EQ(fx.game->play().words(), real_words);
}

// --- A damaged settings file --------------------------------------------------------------

struct IniDamage {
  const char* name;
  std::string bytes;
  std::string language;  // what the read gives
};

void PrintTo(const IniDamage& c, std::ostream* out) { *out << c.name; }

class DamagedSettings : public ::testing::TestWithParam<IniDamage> {};

TEST_P(DamagedSettings, ReadsTheValueOrNothingAndCanStillBeWritten) {
  const IniDamage& c = GetParam();
  TempFolder folder;
  ASSERT_TRUE(write_file_atomically(folder.path() / "grilmo.ini", c.bytes));
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "get", "Settings", "Text language"), c.language);
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "write", "Settings", "Text language", "En"), "");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "get", "Settings", "Text language"), "En");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "write", "Settings", "Version", "1.00.18b"), "");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "get", "Settings", "Version"), "1.00.18b");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "get", "Settings", "Text language"), "En");
}

const std::string kGood = "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedSettings,
    ::testing::Values(
        IniDamage{"binary_garbage", random_bytes(4096, 3), ""},
        IniDamage{"garbage_then_the_settings", random_bytes(4096, 3) + "\r\n" + kGood, "Fr"},
        IniDamage{"a_line_just_short_of_one_MiB_first",
                  std::string(1024 * 1024 - 2 - kGood.size(), 'x') + "\r\n" + kGood, "Fr"},
        IniDamage{"section_never_closed", "[Settings\r\nText language=Fr\r\n", ""},
        IniDamage{"key_without_equals", "[Settings]\r\nText language Fr\r\n", ""},
        IniDamage{"only_a_section", "[Settings]", ""},
        IniDamage{"nul_bytes", "[Settings]\r\n" + std::string(3, '\0') + "\r\nText language=Fr\r\n", "Fr"},
        IniDamage{"value_of_300_characters", "[Settings]\r\nText language=" + std::string(300, 'F') + "\r\n",
                  std::string(99, 'F')},
        IniDamage{"value_reading_like_the_default", "[Settings]\r\nText language=Failed\r\n", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Faults, ASettingsFileThatIsAFolderReadsNothingAndIgnoresWrites) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "grilmo.ini");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "get", "Settings", "Text language"), "");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "write", "Settings", "Text language", "Fr"), "");
  EXPECT_EQ(access_ini_key(folder.path(), "grilmo.ini", "get", "Settings", "Text language"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "grilmo.ini"));
}

// --- The progress file -----------------------------------------------------------------

// The progress file cut at every byte: only the whole file brings the board back; every
// shorter one leaves the puzzle set out empty, quietly.
TEST(Faults, AProgressFileCutAnywhereIsIgnoredQuietly) {
  GameFixture fx(61);
  fx.write("entre.txt", corner_puzzle());
  fx.game->startup_tick();
  fx.game->press_at(1, cell_left(2) + 140.0, cell_top(1) + 140.0);
  fx.game->choose_word(2);
  fx.game->place_chosen_word(2);
  const std::string bytes = fx.read(kProgressFileName);
  ASSERT_THAT(bytes, StartsWith("Gridlark progress"));

  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    fx.write(kProgressFileName, bytes.substr(0, cut));
    RecordingMessages messages;
    Game next({GRIDLARK_DATA, fx.files.path()}, messages, 62);
    next.startup_tick();
    ASSERT_TRUE(messages.shown.empty());
    ASSERT_EQ(next.play().player_grid().at(1, 1), cut == bytes.size() ? 'C' : kFreeCell);
  }
}

// Plays, checks, undoes and quits in a game whose progress cannot be written, laid out by
// `lay` in its files folder: the play goes on, the player is told once that the progress
// cannot be saved, the puzzle file is untouched, and the next start has no progress to bring
// back.
void expect_only_the_progress_lost(const std::function<void(GameFixture&)>& lay) {
  GameFixture fx(63);
  fx.write("entre.txt", corner_puzzle());
  lay(fx);
  fx.game->startup_tick();
  fx.game->press_at(1, cell_left(2) + 140.0, cell_top(1) + 140.0);
  fx.game->choose_word(2);
  fx.game->place_chosen_word(2);
  fx.game->run_menu_command(MenuCommand::Check);
  fx.game->run_menu_command(MenuCommand::Undo);
  fx.game->run_menu_command(MenuCommand::Redo);
  fx.game->quit();
  EXPECT_EQ(fx.game->play().player_grid().at(1, 1), 'C');
  ASSERT_EQ(fx.messages.shown.size(), 1U) << "told once, not at every move";
  EXPECT_EQ(fx.messages.shown[0].cp1252_text, text(fx.game->language_code(), Text::ProgressNotKept));
  EXPECT_EQ(fx.read("entre.txt"), corner_puzzle());

  RecordingMessages messages;
  Game next({GRIDLARK_DATA, fx.files.path()}, messages, 64);
  next.startup_tick();
  EXPECT_EQ(next.play().player_grid().at(1, 1), kFreeCell);
  EXPECT_TRUE(messages.shown.empty());
  std::filesystem::permissions(fx.files.path(), std::filesystem::perms::owner_all);
}

TEST(Faults, AProgressFileThatIsAFolderCostsOnlyTheProgress) {
  expect_only_the_progress_lost([](GameFixture& fx) { std::filesystem::create_directory(fx.file(kProgressFileName)); });
}

// Root writes through permission bits: scripts/unprivileged_tests.sh runs this as a user
// without root's rights.
TEST(Faults, AnUnwritableFilesFolderCostsOnlyTheProgress) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders: run by scripts/unprivileged_tests.sh";
  expect_only_the_progress_lost([](GameFixture& fx) {
    std::filesystem::permissions(fx.files.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  });
}

}  // namespace
}  // namespace gridlark
