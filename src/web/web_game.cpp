// The browser version's binding: the desktop's Game, played over Emscripten's in-memory file
// system, for the page to drive through embind. The page forwards its events here and draws
// view(); it keeps no rule of its own. Texts cross to the page as UTF-8; the bytes of the
// game's files cross as strings of the code points 0 to 255, one per byte (see keptFiles).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/progress_file.h"
#include "core/files/puzzle_file.h"
#include "core/files/puzzle_store.h"
#include "core/files/word_lists.h"
#include "core/game.h"
#include "core/play/board_geometry.h"
#include "core/play/daily_play.h"
#include "core/play/record_book.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/shell/ini_access.h"
#include "core/shell/puzzle_link.h"
#include "core/shell/settings.h"
#include "core/shell/texts.h"
#include "core/update/web_commands.h"

namespace gridlark::web {
namespace {

using emscripten::val;

// Where the page puts the word lists before the game starts, and where the game keeps its
// files (the page mirrors them in the browser's storage).
constexpr const char* kListsFolder = "/gridlark/lists";
constexpr const char* kFilesFolder = "/gridlark/files";

val utf8(std::string_view cp1252) { return val(cp1252_to_utf8(cp1252)); }

// A menu caption without the '&' that marks its Alt letter ("&&" is a plain '&').
std::string plain_caption(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain.push_back(caption[i]);
  }
  return plain;
}

// The commands the page offers, by the names it calls them.
const std::map<std::string, MenuCommand, std::less<>>& page_commands() {
  static const std::map<std::string, MenuCommand, std::less<>> commands = {
      {"new", MenuCommand::NewPuzzle},     {"daily", MenuCommand::DailyPuzzle}, {"undo", MenuCommand::Undo},
      {"redo", MenuCommand::Redo},         {"check", MenuCommand::Check},       {"reveal", MenuCommand::RevealWord},
      {"erase", MenuCommand::Erase},       {"copyResult", MenuCommand::CopyResult},
      {"easy", MenuCommand::EasyLevel},    {"medium", MenuCommand::MediumLevel}, {"hard", MenuCommand::HardLevel},
      {"french", MenuCommand::French},     {"english", MenuCommand::English},   {"pause", MenuCommand::Pause},
      {"status", MenuCommand::Status},     {"statistics", MenuCommand::Statistics},
  };
  return commands;
}

std::string command_name(MenuCommand command) {
  for (const auto& [name, known] : page_commands())
    if (known == command) return name;
  return {};
}

std::optional<PlayKey> play_key(std::string_view name) {
  static const std::map<std::string, PlayKey, std::less<>> keys = {
      {"ArrowLeft", PlayKey::Left},
      {"ArrowRight", PlayKey::Right},
      {"ArrowUp", PlayKey::Up},
      {"ArrowDown", PlayKey::Down},
      {"Enter", PlayKey::Enter},
      {"Backspace", PlayKey::Backspace},
      {"Delete", PlayKey::Delete},
      {"Escape", PlayKey::Escape},
      {"Tab", PlayKey::Tab},
      {"BackTab", PlayKey::BackTab},
      {"NextAcrossRun", PlayKey::NextAcrossRun},
      {"PreviousAcrossRun", PlayKey::PreviousAcrossRun},
      {"NextDownRun", PlayKey::NextDownRun},
      {"PreviousDownRun", PlayKey::PreviousDownRun},
      {"NextRunWithEmptyCells", PlayKey::NextRunWithEmptyCells},
  };
  const auto found = keys.find(name);
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

// "Fr" for "fr" or "Fr" (a link's tag or the game's code), "En" for anything else.
std::string language_code_of(std::string_view code) {
  return code.size() == 2 && (code[0] == 'F' || code[0] == 'f') && (code[1] == 'r' || code[1] == 'R') ? "Fr" : "En";
}

// The page shows news in its own live region, and keeps every puzzle's progress: a question
// about leaving a board is answered yes, as nothing is lost by it; anything else is kept for
// the page to show.
class PageMessages : public MessageBoxService {
 public:
  MessageAnswer show(std::string_view text, std::string_view /*title*/, MessageButtons buttons) override {
    if (buttons == MessageButtons::YesNo) return MessageAnswer::Yes;
    m_pending.push_back(cp1252_to_utf8(text));
    return MessageAnswer::Ok;
  }
  std::vector<std::string> take() { return std::exchange(m_pending, {}); }

 private:
  std::vector<std::string> m_pending;
};

// What Copy result wrote, for the page to put on the browser's clipboard.
class PageClipboard : public Clipboard {
 public:
  void set_text(std::string_view text) override {
    m_text = cp1252_to_utf8(text);
    ++m_count;
  }
  [[nodiscard]] const std::string& text() const { return m_text; }
  [[nodiscard]] std::uint32_t count() const { return m_count; }

 private:
  std::string m_text;
  std::uint32_t m_count = 0;
};

}  // namespace

class WebGame {
 public:
  // The game in the language of the code when the settings name none yet, drawing from
  // `seed`; shared results link to puzzles under `play_address` when it is a safe web
  // address. The word lists must be in kListsFolder already.
  WebGame(std::string language_code, std::uint32_t seed, std::string play_address) : m_seed(seed) {
    std::error_code ec;
    std::filesystem::create_directories(kFilesFolder, ec);
    if (access_ini_key(kFilesFolder, kSettingsFileName, "get", "Settings", "Text language").empty()) {
      access_ini_key(kFilesFolder, kSettingsFileName, "write", "Settings", "Text language",
                     language_code_of(language_code));
    }
    if (const std::string safe = safe_web_address(play_address); !safe.empty())
      access_ini_key(kFilesFolder, kSettingsFileName, "write", "Settings", "WebPlay", safe);
  }

  // Loads the settings; no puzzle is in play until one is opened or restore_last brings
  // the last one back.
  void load() {
    make_game();
    m_game->load();
  }
  // Sets out the last puzzle with the progress on it, or a new one when there is none, as
  // the desktop does at a start; nothing once a start has done it.
  void restore_last() {
    m_game->startup_tick();
    finish_build();
  }

  // The player's local date, for the puzzle of the day and the record; a date that is no
  // real day is ignored.
  void set_today(int year, int month, int day) {
    const CalendarDate date{year, month, day};
    if (is_real_date(date)) m_today = date;
  }

  // Opens puzzle `number` of the language. When the page kept the puzzle's file and the
  // progress on it (`puzzle_bytes` and `progress_bytes`, not empty), the game comes back on
  // them as it does at a start; when they do not hold that puzzle, or nothing was kept, the
  // puzzle is built afresh. Nothing changes for a number out of range, or when the puzzle is
  // in play already. True when the puzzle is in play.
  bool open_number(std::uint32_t number, std::string language_code, std::string puzzle_bytes,
                   std::string progress_bytes) {
    if (number < PuzzleNumber::kSmallest || number > PuzzleNumber::kLargest) return false;
    const PuzzleNumber wanted(number, language_code_of(language_code));
    if (plays(wanted)) return true;
    use_language(wanted.language_code());
    if (!puzzle_bytes.empty()) {
      const auto bytes = bytes_from_text(puzzle_bytes);
      const auto progress = bytes_from_text(progress_bytes);
      PuzzleStore store(kFilesFolder);
      if (bytes && progress && store.save(*bytes, wanted) &&
          write_file_atomically(std::filesystem::path(kFilesFolder) / kProgressFileName, *progress, false)) {
        load();
        restore_last();
        if (plays(wanted)) return true;
      }
    }
    m_game->open_puzzle_number(number);
    finish_build();
    return plays(wanted);
  }

  // Sets out today's puzzle in the language (see Game::open_daily_puzzle).
  void open_today(std::string language_code) {
    use_language(language_code_of(language_code));
    m_game->open_daily_puzzle();
    finish_build();
  }

  // The number of the puzzle of a day in the language; 0 for a date that is no real day.
  std::uint32_t day_number(int year, int month, int day, std::string language_code) {
    const CalendarDate date{year, month, day};
    if (!is_real_date(date)) return 0;
    const std::string code = language_code_of(language_code);
    return find_daily_puzzle(date, code, lists_of(code)).number.value();
  }

  // A press on cell (x, y), 1 to 20, as the desktop's board takes a click in its middle.
  void press_cell(int x, int y) {
    if (x < 1 || x > kGridSize || y < 1 || y > kGridSize) return;
    m_game->press_at(1, cell_left(x) + kCellInterior / 2.0, cell_top(y) + kCellInterior / 2.0);
  }
  void choose_word(int label_index) { m_game->choose_word(label_index); }
  void place_word(int label_index) { m_game->place_chosen_word(label_index); }

  // A key by its name (the browser's key names, "BackTab" for Shift+Tab and the names of the
  // run jumps); false for a key the board does not take.
  bool press_key(std::string name) {
    const auto key = play_key(name);
    if (!key) return false;
    m_game->press_key(*key);
    return true;
  }

  // A typed letter, one character in UTF-8 that Windows-1252 holds; false for anything else.
  bool type_letter(std::string letter) {
    const auto byte = utf8_to_cp1252(letter);
    if (!byte || byte->size() != 1) return false;
    m_game->type_letter(cp1252_upper(*byte).front());
    return true;
  }

  // A command by its name in page_commands(); false for an unknown name.
  bool run_command(std::string name) {
    const auto found = page_commands().find(name);
    if (found == page_commands().end()) return false;
    m_game->run_menu_command(found->second);
    finish_build();
    return true;
  }

  // Brings the clock up to date and returns it as the page shows it ("" with no puzzle).
  std::string clock_tick() {
    m_game->clock_tick();
    return cp1252_to_utf8(m_game->view().clock);
  }
  // The clock pauses while the page is hidden, as the desktop's does while minimized.
  void set_hidden(bool hidden) { m_game->set_minimized(hidden); }

  // Everything the page shows, as the last event left it.
  val view() {
    const GameView& view = m_game->view();
    const PlayController& play = m_game->play();
    const Speech& speech = view.speech;
    val shown = val::object();
    shown.set("renewals", m_renewals);
    shown.set("language", m_game->language_code());
    shown.set("caption", utf8(text(m_game->language_code(), Text::WindowTitle)));
    shown.set("puzzleLabel", utf8(view.puzzle_label));
    shown.set("levelCaption", utf8(view.level_caption));
    shown.set("dailyCaption", utf8(view.daily_caption));
    shown.set("clock", utf8(view.clock));
    shown.set("hintsCaption", utf8(view.hints_caption));
    shown.set("acrossRun", utf8(view.across_run));
    shown.set("downRun", utf8(view.down_run));
    shown.set("newsText", utf8(view.news_text));
    shown.set("newsCount", view.news_count);
    shown.set("announcement", utf8(speech.announcement));
    shown.set("announcements", speech.announcements);
    shown.set("paused", view.paused);
    shown.set("pausedCaption", utf8(view.paused_caption));
    shown.set("inPlay", play.in_play());
    shown.set("solved", play.in_play() && play.solved());
    shown.set("boardName", utf8(speech.board_name()));
    shown.set("wordListName", utf8(speech.word_list_name()));
    shown.set("selectedX", speech.selected_x);
    shown.set("selectedY", speech.selected_y);

    val lines = val::array();
    for (const std::string& line : view.solved_lines) lines.call<void>("push", utf8(line));
    shown.set("solvedLines", lines);

    put_cells(shown, view);

    val labels = val::array();
    for (std::size_t i = 0; i < view.word_list.labels().size(); ++i) {
      const WordLabel& label = view.word_list.labels()[i];
      if (label.caption.empty()) continue;
      val entry = val::object();
      entry.set("index", static_cast<int>(i));
      entry.set("heading", label.caption.front() == ' ');
      entry.set("text", utf8(view.list_text(label)));
      entry.set("name", utf8(speech.label_name(label)));
      entry.set("struck", label.struck);
      entry.set("chosen", label.border && label.caption.front() != ' ');
      labels.call<void>("push", entry);
    }
    shown.set("labels", labels);

    val menu = val::array();
    for (const MenuEntry& entry : view.board_menu) {
      const std::string name = command_name(entry.command);
      if (name.empty()) continue;
      val command = val::object();
      command.set("command", name);
      command.set("group", static_cast<int>(entry.group));
      command.set("caption", utf8(plain_caption(entry.caption)));
      command.set("shortcut", entry.shortcut);
      command.set("enabled", entry.enabled);
      command.set("checked", entry.checked);
      menu.call<void>("push", command);
    }
    shown.set("menu", menu);
    val titles = val::array();
    for (const std::string& title : view.menu_titles) titles.call<void>("push", utf8(plain_caption(title)));
    shown.set("menuTitles", titles);

    val messages = val::array();
    for (std::string& message : m_messages.take()) messages.call<void>("push", val(message));
    shown.set("messages", messages);
    shown.set("clipboardText", m_clipboard.text());
    shown.set("clipboardCount", m_clipboard.count());

    const PuzzleNumber& number = m_game->identity().number();
    const bool numbered = play.in_play() && number.numbered();
    shown.set("number", numbered ? number.value() : 0U);
    shown.set("numberLanguage", number.language_code());
    shown.set("link", numbered ? puzzle_link(m_game->settings().play_address(), number, m_game->daily_day()) : "");
    // The key under which the page keeps the puzzle's file and progress: the record's.
    shown.set("puzzleKey", numbered ? record_key(number, play.digest()) : "");
    shown.set("texts", texts());
    return shown;
  }

  // The player's record as it stands today: the streaks of days with the day's puzzle solved.
  val record() {
    const RecordSummary summary = m_game->record_summary();
    val shown = val::object();
    shown.set("currentStreak", summary.current_streak);
    shown.set("longestStreak", summary.longest_streak);
    shown.set("dailyStarted", summary.row(RecordRow::Daily).started);
    shown.set("dailySolved", summary.row(RecordRow::Daily).solved);
    return shown;
  }

  // The names of the game's own files in kFilesFolder, which the page keeps between visits.
  static val kept_file_names() {
    std::vector<std::string> names = PuzzleStore::file_names();
    names.emplace_back(kSettingsFileName);
    for (std::string& name : DailyPlay::file_names()) names.push_back(std::move(name));
    val shown = val::array();
    for (const std::string& name : names) shown.call<void>("push", name);
    return shown;
  }

  // The puzzles `first` to `first + count - 1` of the language as gridlark-gen --number
  // prints them (puzzle files, an empty line between two), built the same way, without the
  // game: for the page's tests and benchmark. "" when a word list is missing.
  static std::string numbered_puzzles(std::uint32_t first, int count, std::string language_code) {
    const std::string code = language_code_of(language_code);
    LanguageWordLists store(kListsFolder, code);
    if (first_unusable_list(store.store(), code)) return {};
    CachedWordSource lists(store);
    std::string printed;
    for (int n = 0; n < count; ++n) {
      const DrawResult draw = search_numbered_draw(PuzzleNumber(first + static_cast<std::uint32_t>(n), code), lists);
      if (!draw.seed) return {};
      if (n > 0) printed += "\r\n";
      printed += format_puzzle(draw.grid, draw.words);
    }
    return bytes_as_text(printed);
  }

  // The link's puzzle, for the page: {number, day: "YYYY-MM-DD" or "", language}; null for
  // a fragment that names none.
  static val read_link(std::string fragment) {
    const auto linked = read_puzzle_link(fragment);
    if (!linked) return val::null();
    val shown = val::object();
    shown.set("number", linked->number);
    shown.set("year", linked->day ? linked->day->year : 0);
    shown.set("month", linked->day ? linked->day->month : 0);
    shown.set("day", linked->day ? linked->day->day : 0);
    shown.set("language", linked->language_code);
    return shown;
  }

  // Bytes as the page keeps them: each byte the code point of its value, in UTF-8.
  static std::string bytes_as_text(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        shown.push_back(c);
      } else {
        shown.push_back(static_cast<char>(0xC0 | (byte >> 6)));
        shown.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
      }
    }
    return shown;
  }
  // The bytes back from that form; nothing for a code point above 255 or broken UTF-8.
  static std::optional<std::string> bytes_from_text(std::string_view shown) {
    std::string bytes;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto lead = static_cast<unsigned char>(shown[i]);
      if (lead < 0x80) {
        bytes.push_back(static_cast<char>(lead));
      } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < shown.size() &&
                 (static_cast<unsigned char>(shown[i + 1]) & 0xC0) == 0x80) {
        bytes.push_back(static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(shown[++i]) & 0x3F)));
      } else {
        return std::nullopt;
      }
    }
    return bytes;
  }

 private:
  void make_game() {
    m_game = std::make_unique<Game>(ProgramFolders{kListsFolder, kFilesFolder}, m_messages, m_seed++);
    m_game->set_date_source([this] { return m_today; });
    m_game->set_clipboard(m_clipboard);
    ++m_renewals;
  }

  // A puzzle being built is finished at once: the page shows no build.
  void finish_build() {
    if (m_game->building()) m_game->skip_build();
  }

  [[nodiscard]] bool plays(const PuzzleNumber& number) const {
    return m_game->play().in_play() && m_game->identity().number() == number && !m_game->building();
  }

  void use_language(const std::string& code) {
    if (m_game->language_code() != code)
      m_game->run_menu_command(is_french(code) ? MenuCommand::French : MenuCommand::English);
  }

  LanguageWordLists& lists_of(const std::string& code) {
    auto& lists = is_french(code) ? m_french_lists : m_english_lists;
    if (!lists) lists = std::make_unique<LanguageWordLists>(kListsFolder, code);
    return *lists;
  }

  // The board, cell by cell in reading order, as strings of one character a cell: "kinds"
  // ('#' a block, 'L' a letter, '.' a free cell, which shows nothing until a letter is
  // painted on it or white once erased), "letters" (' ' for none), "wrong" and "runs" ('1'
  // for a cell marked wrong, for a cell in a run through the selected cell, else '0'); and
  // "names", the cells' names a line each.
  static void put_cells(val& shown, const GameView& view) {
    const PaintedBoard& board = view.board;
    const Speech& speech = view.speech;
    const int sx = speech.selected_x;
    const int sy = speech.selected_y;
    const auto open = [&](int x, int y) { return board.paint(x, y) != CellPaint::Block; };
    // The open cells either way from the selected one up to a block or the edge.
    const auto in_run = [&](int x, int y) {
      if (sx == 0 || !open(x, y) || (x != sx && y != sy)) return false;
      const bool across = y == sy;
      const int from = across ? std::min(x, sx) : std::min(y, sy);
      const int to = across ? std::max(x, sx) : std::max(y, sy);
      for (int i = from; i <= to; ++i)
        if (!(across ? open(i, y) : open(x, i))) return false;
      return true;
    };
    std::string kinds, letters, wrong, runs, names;
    for (int y = 1; y <= kGridSize; ++y) {
      for (int x = 1; x <= kGridSize; ++x) {
        const CellPaint paint = board.paint(x, y);
        kinds.push_back(paint == CellPaint::Block ? '#' : paint == CellPaint::Letter ? 'L' : '.');
        letters.push_back(paint == CellPaint::Letter ? board.letter(x, y) : ' ');
        wrong.push_back(board.marked_wrong(x, y) ? '1' : '0');
        runs.push_back(in_run(x, y) ? '1' : '0');
        if (!names.empty()) names.push_back('\n');
        names += speech.cell_name(board, x, y);
      }
    }
    shown.set("kinds", kinds);
    shown.set("letters", utf8(letters));
    shown.set("wrong", wrong);
    shown.set("runs", runs);
    shown.set("names", utf8(names));
  }

  // The texts of the page's own controls, from the game's tables.
  val texts() const {
    const std::string& code = m_game->language_code();
    val shown = val::object();
    const auto put = [&](const char* name, Text which) { shown.set(name, utf8(plain_caption(text(code, which)))); };
    put("openNumber", Text::OpenNumberTitle);
    put("openNumberPrompt", Text::OpenNumberPrompt);
    put("statistics", Text::StatisticsTitle);
    put("currentStreak", Text::CurrentStreak);
    put("longestStreak", Text::LongestStreak);
    put("close", Text::CloseButton);
    put("switchLanguage", Text::SwitchLanguageButton);
    put("status", Text::StatusCommand);
    return shown;
  }

  std::uint32_t m_seed;
  CalendarDate m_today = local_today();
  PageMessages m_messages;
  PageClipboard m_clipboard;
  std::unique_ptr<Game> m_game;
  std::unique_ptr<LanguageWordLists> m_english_lists;
  std::unique_ptr<LanguageWordLists> m_french_lists;
  int m_renewals = 0;
};

EMSCRIPTEN_BINDINGS(gridlark) {
  emscripten::class_<WebGame>("WebGame")
      .constructor<std::string, std::uint32_t, std::string>()
      .function("load", &WebGame::load)
      .function("restoreLast", &WebGame::restore_last)
      .function("setToday", &WebGame::set_today)
      .function("openNumber", &WebGame::open_number)
      .function("openToday", &WebGame::open_today)
      .function("dayNumber", &WebGame::day_number)
      .function("pressCell", &WebGame::press_cell)
      .function("chooseWord", &WebGame::choose_word)
      .function("placeWord", &WebGame::place_word)
      .function("pressKey", &WebGame::press_key)
      .function("typeLetter", &WebGame::type_letter)
      .function("command", &WebGame::run_command)
      .function("clockTick", &WebGame::clock_tick)
      .function("setHidden", &WebGame::set_hidden)
      .function("view", &WebGame::view)
      .function("record", &WebGame::record)
      .class_function("keptFileNames", &WebGame::kept_file_names)
      .class_function("numberedPuzzles", &WebGame::numbered_puzzles)
      .class_function("readLink", &WebGame::read_link);
}

}  // namespace gridlark::web
