// The main window's size between runs: what the settings file keeps, where the settings'
// fall-back puts it, and how a remembered size is fitted to the screen.

#include "core/shell/window_memory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/shell/settings.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// Formats what was read as "WIDTHxHEIGHT" or "none" when no size was kept, then adds " maximised"
// on its own. A size can be dropped while the flag is kept, which gives "none maximised".
std::string shown(const RememberedWindow& remembered) {
  const std::string size = remembered.size ? std::to_string(remembered.size->width) + "x" +
                                                 std::to_string(remembered.size->height)
                                           : "none";
  return size + (remembered.maximised ? " maximised" : "");
}

// Each side is accepted only from 200 to 16384: 200 and 16384 pass, while 199 and 16385 fail.
// Section and key names match in any case, and spaces around a value are trimmed. A missing
// height, a non-numeric value, a value with a trailing unit, zero, a negative value or a number
// too large for an int all drop the size. An insane size drops only the size, and Maximized=1
// still counts. The last case shows that "yes" is not read as maximised.
TEST(WindowMemory, ReadsBackWhatItRemembersAndIgnoresWhatIsNoSaneSize) {
  struct Case {
    const char* file;
    const char* read;
  };
  const Case cases[] = {
      {nullptr, "none"},
      {"[Settings]\r\nText language=En\r\n", "none"},
      {"[Window]\r\nWidth=1200\r\nHeight=900\r\nMaximized=1\r\n", "1200x900 maximised"},
      {"[window]\r\nwidth= 800 \r\nheight=600\r\n", "800x600"},
      {"[Window]\r\nWidth=2560\r\nHeight=1600\r\n", "2560x1600"},
      {"[Window]\r\nWidth=16384\r\nHeight=200\r\n", "16384x200"},
      {"[Window]\r\nWidth=1200\r\n", "none"},
      {"[Window]\r\nWidth=abc\r\nHeight=900\r\n", "none"},
      {"[Window]\r\nWidth=900px\r\nHeight=900\r\n", "none"},
      {"[Window]\r\nWidth=0\r\nHeight=900\r\n", "none"},
      {"[Window]\r\nWidth=-800\r\nHeight=900\r\n", "none"},
      {"[Window]\r\nWidth=20000\r\nHeight=20000\r\n", "none"},
      {"[Window]\r\nWidth=20000\r\nHeight=1\r\nMaximized=1\r\n", "none maximised"},
      {"[Window]\r\nWidth=16385\r\nHeight=900\r\n", "none"},
      {"[Window]\r\nWidth=199\r\nHeight=900\r\n", "none"},
      {"[Window]\r\nWidth=99999999999\r\nHeight=900\r\nMaximized=yes\r\n", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file != nullptr ? c.file : "no file");
    // A fresh folder for each case, so no case reads a settings file left behind by an earlier
    // one.
    TempFolder folder;
    if (c.file != nullptr) {
      ASSERT_TRUE(write_file_atomically(folder.path() / "grilmo.ini", c.file));
    }
    // With no grilmo.ini at all, the read gives "none" rather than failing.
    EXPECT_EQ(shown(read_remembered_window(folder.path())), c.read);
  }
}

TEST(WindowMemory, RememberingLeavesTheGameSettingsAsTheyWere) {
  TempFolder folder;
  const std::string settings = "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n";
  ASSERT_TRUE(write_file_atomically(folder.path() / "grilmo.ini", settings));
  // The second write replaces the first window section rather than adding another; the file check
  // below proves that only one section is left.
  write_remembered_window(folder.path(), {1000, 700}, true);
  write_remembered_window(folder.path(), {1001, 701}, false);
  EXPECT_EQ(shown(read_remembered_window(folder.path())), "1001x701");
  // A size with a side outside the sane range is not written, so the earlier 1001x701 stays. The
  // maximised flag is still updated.
  write_remembered_window(folder.path(), {20000, 1}, true);
  EXPECT_EQ(shown(read_remembered_window(folder.path())), "1001x701 maximised") << "no insane side is written";
  // The settings text comes back byte for byte, followed by one window section in Width, Height,
  // Maximized order with CRLF line ends.
  EXPECT_EQ(read_file(folder.path() / "grilmo.ini"),
            settings + "[Window]\r\nWidth=1001\r\nHeight=701\r\nMaximized=1\r\n");

  TempFolder gone;
  // Writing into a folder that does not exist raises nothing and leaves no file that a later read
  // could find.
  write_remembered_window(gone.path() / "missing", {1000, 700}, false);  // quietly nothing
  EXPECT_EQ(shown(read_remembered_window(gone.path() / "missing")), "none");
}

// The window's size goes where the settings went: a settings file the program folder
// cannot keep sends both to the next folder of the chain, and no folder at all keeps none.
TEST(WindowMemory, TheSizeFollowsTheSettingsDownTheChain) {
  TempFolder files;
  TempFolder user;
  // A named pipe stands where the program folder's settings file would be. The settings then pass
  // that folder over for the user folder, as the next assertion shows.
  ASSERT_EQ(::mkfifo((files.path() / "grilmo.ini").c_str(), 0644), 0);
  ASSERT_TRUE(write_file_atomically(user.path() / "grilmo.ini",
                                    "[Settings]\r\nText language=En\r\n[Window]\r\nWidth=900\r\nHeight=650\r\n"));
  // The folders are tried in the order given: the program folder first, then the user folder.
  Settings settings(std::vector<std::filesystem::path>{files.path(), user.path()});
  ASSERT_TRUE(settings.load(nullptr));
  ASSERT_EQ(settings.folder(), user.path());
  EXPECT_EQ(shown(settings.remembered_window()), "900x650");
  settings.remember_window({1024, 700}, true);
  // The window is written to the folder the settings settled on, not the first folder of the
  // chain.
  EXPECT_EQ(shown(read_remembered_window(user.path())), "1024x700 maximised");
  EXPECT_TRUE(std::filesystem::is_fifo(files.path() / "grilmo.ini")) << "left as it was";

  TempFolder root;
  ASSERT_TRUE(write_file_atomically(root.path() / "plain-file", "not a folder"));
  // A path under a plain file can never be created as a folder, so this chain has nowhere to keep
  // settings.
  Settings nowhere(root.path() / "plain-file" / "files");
  // The load's result is not checked, because the only point is that no folder was found.
  nowhere.load(nullptr);
  ASSERT_FALSE(nowhere.folder().has_value());
  nowhere.remember_window({1024, 700}, true);
  // With no folder, remembering is not even held in memory: the read right after still gives
  // "none".
  EXPECT_EQ(shown(nowhere.remembered_window()), "none");
}

// A window is never larger than the screen's free area, never off it, and never smaller
// than its smallest size where the area has room for that.
TEST(WindowMemory, AWindowIsFittedToTheScreenItOpensOn) {
  struct Case {
    const char* what;
    WindowSize wanted;
    ScreenRect area;
    ScreenRect fitted;
  };
  // This smallest size is raised to only where the screen's area has room for it.
  const WindowSize smallest{557, 414};
  // A fitted window is centred with integer division. For 742x552 on 1280x1024: left =
  // (1280-742)/2 = 269 and top = (1024-552)/2 = 236. Too small: 557 wide gives (1280-557)/2 = 361,
  // with the half dropped. Screen on the left: -1024 + (1024-800)/2 = -912. The area's top offset
  // is added, as in "wider only": 30 + (994-600)/2 = 227.
  const Case cases[] = {
      {"fits as it is, centred", {742, 552}, {0, 0, 1280, 1024}, {269, 236, 742, 552}},
      {"larger than the screen", {2560, 1600}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
      {"wider only", {2560, 600}, {0, 30, 1280, 994}, {0, 227, 1280, 600}},
      {"a second screen to the right", {2560, 1600}, {1920, 0, 1280, 1000}, {1920, 0, 1280, 1000}},
      {"a screen left of the first", {800, 600}, {-1024, 0, 1024, 768}, {-912, 84, 800, 600}},
      {"too small: raised to the smallest", {300, 200}, {0, 0, 1280, 1024}, {361, 305, 557, 414}},
      {"a screen smaller than the smallest size", {742, 552}, {0, 0, 480, 320}, {0, 0, 480, 320}},
      {"a screen that says nothing", {742, 552}, {0, 0, 0, 0}, {0, 0, 742, 552}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fit_window(c.wanted, smallest, c.area), c.fitted) << c.what;
    // A second call with the same input must give the same rectangle, which the bounds checks
    // below then test.
    const ScreenRect fitted = fit_window(c.wanted, smallest, c.area);
    // A zero-width area is a screen reporting nothing. The wanted size is then placed at 0,0
    // unfitted, so the containment checks cannot hold and are skipped.
    if (c.area.width > 0) {
      EXPECT_GE(fitted.left, c.area.left) << c.what;
      EXPECT_GE(fitted.top, c.area.top) << c.what;
      EXPECT_LE(fitted.left + fitted.width, c.area.left + c.area.width) << c.what;
      EXPECT_LE(fitted.top + fitted.height, c.area.top + c.area.height) << c.what;
    }
  }
}

}  // namespace
}  // namespace gridlark
