/*
 * Tests WebCommands, the update check and home-page command, using a fake fetcher, a fake browser
 * launcher and a message sink that records what it shows. The fixture builds a WebContext from a
 * temporary folder, a language, the current version "1.00.18b", the two caption colours and a
 * repaint callback. Each test passes a caption value by reference to check_for_update or
 * open_home_page. It then compares the fetched URLs, the addresses opened, the messages shown
 * (text, title, buttons) and the final caption. A webid.txt in the folder overrides the built-in
 * package and version addresses, and safe_web_address screens every address before it is fetched
 * or opened.
 */
#include "core/update/web_commands.h"

#include "core/files/file_io.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace gridlark {
namespace {

// A command seeing the caption already at this colour treats the click as one arriving while
// another is in progress and does nothing.
constexpr std::uint32_t kHighlightColour = 0x000033;  // red 51
constexpr std::uint32_t kNormalColour = 0x80FFFF;   // light yellow

// The French texts hold Windows-1252 bytes such as 0xE0, so they compare directly with the
// recorded cp1252 texts.
const std::string kEnTitle = "Program Update";
const std::string kFrTitle = "Mise \xE0 jour";
const std::string kEnNothing = "Can't contact server, please try again later.";
const std::string kFrNothing = "Impossible de contacter le serveur.";
const std::string kEnDiffer =
    "There is a newer version of this program available. Would you like to download it?";
const std::string kFrDiffer =
    "Une nouvelle version du programme est disponible. Voulez-vous la t\xE9l\xE9" "charger?";
// The trailing space is part of the expected wording; comparisons are exact.
const std::string kEnEqual = "There is no newer version of this program available. ";
const std::string kFrEqual = "Il n'y a pas de nouvelle version du programme disponible. ";

// Defaulted equality compares all three fields, so a right text with the wrong button set still
// fails.
struct Shown {
  std::string text;
  std::string title;
  MessageButtons buttons;
  bool operator==(const Shown&) const = default;
};

// Found by googletest through argument-dependent lookup, so a mismatch prints title, text and
// buttons instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << "[" << shown.title << "] " << shown.text << " / buttons "
       << static_cast<int>(shown.buttons);
}

// The messages as the game gave them, in Windows-1252.
std::vector<Shown> cp1252_shown(const RecordingMessages& messages) {
  std::vector<Shown> out;
  for (const auto& m : messages.shown) out.push_back({m.cp1252_text, m.cp1252_title, m.buttons});
  return out;
}

class WebCommandsTest : public ::testing::Test {
 protected:
  // The repaint callback records m_caption at the moment it is called, so m_repaints lists the
  // caption colour at each repaint, for example {highlight, normal} for one completed command.
  WebContext context(std::string language = "En") {
    return {m_folder.path(), std::move(language), "1.00.18b", kHighlightColour, kNormalColour,
            [this] { m_repaints.push_back(m_caption); }};
  }
  // An ASSERT in a void helper only returns from the helper; the calling test carries on after a
  // failed write.
  void write_webid(const std::string& text) {
    ASSERT_TRUE(write_file_atomically(m_folder.path() / "webid.txt", text));
  }

  TempFolder m_folder;
  FakeFetcher m_fetcher;
  FakeLauncher m_launcher;
  RecordingMessages m_messages;
  // Declared after the three fakes it is built from, since members are initialized in declaration
  // order.
  WebCommands m_commands{m_fetcher, m_launcher, m_messages};
  std::uint32_t m_caption = kNormalColour;
  std::vector<std::uint32_t> m_repaints;
};

TEST_F(WebCommandsTest, BuiltInAddressesUseTheConfiguredServer) {
  const WebAddresses builtin = builtin_web_addresses();
  EXPECT_EQ(builtin.package, std::string(GRIDLARK_WEB_BASE) + "/cardlot/Grilup.zip");
  EXPECT_EQ(builtin.version_file, std::string(GRIDLARK_WEB_BASE) + "/files/Grilup.txt");
  EXPECT_EQ(builtin.home_page, std::string(GRIDLARK_WEB_BASE) + "/index.html");
}

TEST_F(WebCommandsTest, AHighlightedCaptionIgnoresTheClick) {
  m_caption = kHighlightColour;
  m_commands.check_for_update(m_caption, context());
  m_commands.open_home_page(m_caption, context());
  EXPECT_TRUE(m_fetcher.urls.empty());
  EXPECT_TRUE(m_launcher.opened.empty());
  EXPECT_TRUE(m_messages.shown.empty());
  EXPECT_TRUE(m_repaints.empty());
  EXPECT_EQ(m_caption, kHighlightColour);
}

// The while_fetching hook runs in the middle of the fetch, so it sees the caption while it is
// highlighted. Its nested click finds that highlight and returns, which is why only one URL is
// fetched.
TEST_F(WebCommandsTest, TheCaptionIsHighlightedWhileTheFetchWaitsThenRestored) {
  std::vector<std::uint32_t> during;
  m_fetcher.while_fetching = [&] {
    during.push_back(m_caption);
    // A second click while the first waits is ignored.
    m_commands.check_for_update(m_caption, context());
  };
  m_fetcher.answer = "1.00.18b";
  m_commands.check_for_update(m_caption, context());

  EXPECT_EQ(during, std::vector<std::uint32_t>{kHighlightColour});
  EXPECT_EQ(m_fetcher.urls.size(), 1u);
  EXPECT_EQ(m_repaints, (std::vector<std::uint32_t>{kHighlightColour, kNormalColour}));
  EXPECT_EQ(m_caption, kNormalColour);

  // An empty repaint is allowed, and the home page command restores the caption too.
  WebContext quiet = context();
  // The commands must cope with no repaint callback. Starting from a colour that is neither
  // constant shows that the caption is set to the normal colour rather than put back to its
  // earlier value.
  quiet.repaint = nullptr;
  m_caption = 0x123456;
  m_commands.open_home_page(m_caption, quiet);
  EXPECT_EQ(m_caption, kNormalColour);
}

struct CheckCase {
  const char* name;
  std::string language;
  std::string fetched;
  MessageAnswer answer;
  Shown expected;
  bool opens_package;
};

// An empty answer or one that cannot be a version (line break, NUL or control bytes, more than 64
// characters) gives the "can't contact" message with Ok. An equal answer gives OkCancel and never
// opens anything. Any other answer, older or differing only in case, gives YesNo and opens the
// package only on Yes. Only the exact code "Fr" selects French; "fr", "FR" and "" fall back to
// English.
TEST_F(WebCommandsTest, UpdateCheckMessagesInBothLanguages) {
  const std::vector<CheckCase> cases = {
      {"nothing fetched", "En", "", MessageAnswer::Ok,
       {kEnNothing, kEnTitle, MessageButtons::Ok}, false},
      {"rien recu", "Fr", "", MessageAnswer::Ok,
       {kFrNothing, kFrTitle, MessageButtons::Ok}, false},
      {"same version", "En", "1.00.18b", MessageAnswer::Ok,
       {kEnEqual, kEnTitle, MessageButtons::OkCancel}, false},
      {"meme version", "Fr", "1.00.18b", MessageAnswer::Cancel,
       {kFrEqual, kFrTitle, MessageButtons::OkCancel}, false},
      {"newer, Yes", "En", "1.00.19", MessageAnswer::Yes,
       {kEnDiffer, kEnTitle, MessageButtons::YesNo}, true},
      {"older, Yes", "En", "1.00.17", MessageAnswer::Yes,
       {kEnDiffer, kEnTitle, MessageButtons::YesNo}, true},
      // An answer that cannot be a version is no answer.
      {"line break after", "En", "1.00.18b\r\n", MessageAnswer::Yes,
       {kEnNothing, kEnTitle, MessageButtons::Ok}, false},
      {"binary", "Fr", std::string("PK\x03\x04\0\x14", 6), MessageAnswer::Yes,
       {kFrNothing, kFrTitle, MessageButtons::Ok}, false},
      {"C1 control", "En", "1.00.19\x85", MessageAnswer::Yes,
       {kEnNothing, kEnTitle, MessageButtons::Ok}, false},
      {"65 characters", "En", std::string(65, '9'), MessageAnswer::Yes,
       {kEnNothing, kEnTitle, MessageButtons::Ok}, false},
      {"64 characters", "En", std::string(64, '9'), MessageAnswer::Yes,
       {kEnDiffer, kEnTitle, MessageButtons::YesNo}, true},
      {"accented letter", "En", "1.00.19\xE9", MessageAnswer::Yes,
       {kEnDiffer, kEnTitle, MessageButtons::YesNo}, true},
      {"other case", "En", "1.00.18B", MessageAnswer::Yes,
       {kEnDiffer, kEnTitle, MessageButtons::YesNo}, true},
      {"nouvelle, Non", "Fr", "1.00.19", MessageAnswer::No,
       {kFrDiffer, kFrTitle, MessageButtons::YesNo}, false},
      {"nouvelle, Oui", "Fr", "1.00.19", MessageAnswer::Yes,
       {kFrDiffer, kFrTitle, MessageButtons::YesNo}, true},
      {"language fr", "fr", "", MessageAnswer::Ok,
       {kEnNothing, kEnTitle, MessageButtons::Ok}, false},
      {"language FR", "FR", "1.00.18b", MessageAnswer::Ok,
       {kEnEqual, kEnTitle, MessageButtons::OkCancel}, false},
      {"no language", "", "1.00.19", MessageAnswer::No,
       {kEnDiffer, kEnTitle, MessageButtons::YesNo}, false},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFetcher fetcher;
    FakeLauncher launcher;
    RecordingMessages messages;
    WebCommands commands(fetcher, launcher, messages);
    fetcher.answer = c.fetched;
    messages.answer = c.answer;
    std::uint32_t caption = kNormalColour;

    commands.check_for_update(caption, context(c.language));

    // Every case fetches the built-in version file exactly once, whatever it gets back.
    EXPECT_EQ(fetcher.urls, std::vector<std::string>{builtin_web_addresses().version_file});
    EXPECT_EQ(cp1252_shown(messages), std::vector<Shown>{c.expected});
    EXPECT_EQ(launcher.opened, c.opens_package
                                   ? std::vector<std::string>{builtin_web_addresses().package}
                                   : std::vector<std::string>{});
    // The caption is restored in every outcome, failures included.
    EXPECT_EQ(caption, kNormalColour);
  }
}

struct OverrideCase {
  const char* name;
  const char* webid;  // nullptr: no file
  std::string fetched_address;
  std::string opened_address;
};

// The first entry names the package and the second the version file. Entries may be quoted on
// separate lines or unquoted with a comma between them. Blanks inside quotes are trimmed, and a
// missing entry leaves the built-in address in place.
TEST_F(WebCommandsTest, OverrideFileReplacesTheAddressesItNames) {
  const WebAddresses builtin = builtin_web_addresses();
  const std::vector<OverrideCase> cases = {
      {"no file", nullptr, builtin.version_file, builtin.package},
      {"empty file", "", builtin.version_file, builtin.package},
      {"two quoted addresses",
       "\"http://mirror.test/pkg.zip\"\r\n\"https://mirror.test/v.txt\"\r\n",
       "https://mirror.test/v.txt", "http://mirror.test/pkg.zip"},
      {"unquoted, one line", "http://mirror.test/p.zip,http://mirror.test/v.txt",
       "http://mirror.test/v.txt", "http://mirror.test/p.zip"},
      {"quoted with blanks", "\" http://mirror.test/p.zip\"\r\n\" http://mirror.test/v.txt \"\r\n",
       "http://mirror.test/v.txt", "http://mirror.test/p.zip"},
      {"one entry only", "\"http://mirror.test/p.zip\"\r\n", builtin.version_file,
       "http://mirror.test/p.zip"},
  };
  for (const OverrideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file clears the previous case's file; a file that is already absent is no error
    // here.
    std::filesystem::remove(m_folder.path() / "webid.txt");
    if (c.webid != nullptr) write_webid(c.webid);
    FakeFetcher fetcher;
    FakeLauncher launcher;
    RecordingMessages messages;
    WebCommands commands(fetcher, launcher, messages);
    fetcher.answer = "1.00.19";
    messages.answer = MessageAnswer::Yes;
    std::uint32_t caption = kNormalColour;

    commands.check_for_update(caption, context());

    EXPECT_EQ(fetcher.urls, std::vector<std::string>{c.fetched_address});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{c.opened_address});
  }
}

// Leading blanks are dropped and everything else is kept as given: any case in the scheme, IPv4 or
// bracketed IPv6 hosts, ports, queries, fragments and percent escapes.
TEST_F(WebCommandsTest, SafeWebAddressAcceptsPlainWebAddresses) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"http://example.org/cardlot/Grilup.zip", "http://example.org/cardlot/Grilup.zip"},
      {" https://example.org/index.html", "https://example.org/index.html"},
      {"HTTPS://Example.ORG", "HTTPS://Example.ORG"},
      {"hTtP://127.0.0.1:8080/files/Grilup.txt?x=1&y=%2F#top",
       "hTtP://127.0.0.1:8080/files/Grilup.txt?x=1&y=%2F#top"},
      {"http://[::1]:80/", "http://[::1]:80/"},
  };
  for (const auto& [address, safe] : cases) {
    EXPECT_EQ(safe_web_address(address), safe) << address;
  }
}

// Package addresses that must never reach the browser, written quoted into webid.txt, and
// the address as the user is then shown it.
struct HostileCase {
  std::string package;
  std::string shown;
};

// safe_web_address returns an empty string for each of these addresses. Through the update check
// the YesNo prompt still comes first, and after Yes a refusal follows. In the refusal the bytes
// 0x01, CR, LF and 0x7F appear as '?' and all other bytes, 0xE9 included, as given.
TEST_F(WebCommandsTest, HostileAddressesNeverReachTheBrowser) {
  const std::vector<HostileCase> cases = {
      {"file:///etc/passwd", "file:///etc/passwd"},
      {"javascript:alert(1)", "javascript:alert(1)"},
      {"; rm -rf ~", "; rm -rf ~"},
      {"http://example.org/a b", "http://example.org/a b"},
      {"http://exa mple.org/", "http://exa mple.org/"},
      {"http://example.org/\x01x", "http://example.org/?x"},
      {"http://example.org/\r\nx", "http://example.org/??x"},
      {"http://example.org/\x7F", "http://example.org/?"},
      {"http://example.org/\xE9t\xE9", "http://example.org/\xE9t\xE9"},
      {"http://example.org/`reboot`", "http://example.org/`reboot`"},
      {"http://example.org/%zz", "http://example.org/%zz"},
      {"", ""},
      {"   ", "   "},
      {"http://", "http://"},
      {"http:///etc/passwd", "http:///etc/passwd"},
      {"http://:80/", "http://:80/"},
      {"http://example.org:port/", "http://example.org:port/"},
      {"http://user@example.org/", "http://user@example.org/"},
      {"http:example.org", "http:example.org"},
      {"ftp://example.org/p.zip", "ftp://example.org/p.zip"},
      {"httpx://example.org/", "httpx://example.org/"},
      {"-nohome http://example.org/", "-nohome http://example.org/"},
  };
  for (const std::string language : {"En", "Fr"}) {
    for (const HostileCase& c : cases) {
      SCOPED_TRACE(language + " " + c.shown);
      EXPECT_EQ(safe_web_address(c.package), "");
      // The package goes in quoted, with a valid version address after a comma on the same line,
      // so only the package is refused.
      write_webid("\"" + c.package + "\",\"http://mirror.test/v.txt\"\r\n");
      FakeFetcher fetcher;
      FakeLauncher launcher;
      RecordingMessages messages;
      WebCommands commands(fetcher, launcher, messages);
      fetcher.answer = "1.00.19";
      messages.answer = MessageAnswer::Yes;
      std::uint32_t caption = kNormalColour;

      commands.check_for_update(caption, context(language));

      EXPECT_TRUE(launcher.opened.empty());
      // The first of the two messages is the newer-version prompt answered Yes.
      ASSERT_EQ(messages.shown.size(), 2u);
      EXPECT_EQ(cp1252_shown(messages)[1],
                language == "Fr"
                    ? (Shown{"L'adresse n'est pas valide : " + c.shown, kFrTitle,
                             MessageButtons::Ok})
                    : (Shown{"The address is not valid: " + c.shown, kEnTitle,
                             MessageButtons::Ok}));
      EXPECT_EQ(caption, kNormalColour);
    }
  }
}

// A version address that fails screening is not fetched and ends in the same "can't contact"
// message as a failed fetch, with no refusal message.
TEST_F(WebCommandsTest, AVersionAddressThatIsNoWebAddressIsNotFetched) {
  for (const char* version : {"file:///etc/hostname", "/etc/hostname", "ftp://mirror.test/v"}) {
    SCOPED_TRACE(version);
    write_webid(std::string("\"http://mirror.test/p.zip\",\"") + version + "\"\r\n");
    m_fetcher.answer = "1.00.19";
    // The fixture's fakes are reused across loop passes, so their recordings are cleared before
    // each one.
    m_fetcher.urls.clear();
    m_messages.shown.clear();

    m_commands.check_for_update(m_caption, context());

    EXPECT_TRUE(m_fetcher.urls.empty());
    EXPECT_EQ(cp1252_shown(m_messages), (std::vector<Shown>{{kEnNothing, kEnTitle, MessageButtons::Ok}}));
    EXPECT_TRUE(m_launcher.opened.empty());
  }
}

// The refusal keeps the first 200 characters of the address, "javascript:" (11) plus 189 of the
// path, then appends "...".
TEST_F(WebCommandsTest, LongAddressIsShownCutShort) {
  const std::string path(300, 'a');
  write_webid("\"javascript:" + path + "\",\"http://mirror.test/v.txt\"\r\n");
  m_fetcher.answer = "1.00.19";
  m_messages.answer = MessageAnswer::Yes;
  m_commands.check_for_update(m_caption, context());
  ASSERT_EQ(m_messages.shown.size(), 2u);
  EXPECT_EQ(m_messages.shown[1].cp1252_text,
            "The address is not valid: javascript:" + path.substr(0, 189) + "...");
}

// The home page opens with no prompt and no fetch, and the caption is still highlighted and then
// restored.
TEST_F(WebCommandsTest, HomePageCommandOpensTheHomePage) {
  m_commands.open_home_page(m_caption, context());
  EXPECT_EQ(m_launcher.opened, std::vector<std::string>{builtin_web_addresses().home_page});
  EXPECT_TRUE(m_messages.shown.empty());
  EXPECT_TRUE(m_fetcher.urls.empty());
  EXPECT_EQ(m_repaints, (std::vector<std::uint32_t>{kHighlightColour, kNormalColour}));
}

TEST_F(WebCommandsTest, HomePageWithAnAddressThatIsNoWebAddressOpensNothing) {
  // The extra argument gives the addresses in the order package, version file, home page, matching
  // the fields of WebAddresses.
  WebCommands commands(m_fetcher, m_launcher, m_messages,
                       {"http://p.test/p.zip", "http://p.test/v.txt", "file:///etc/passwd"});
  commands.open_home_page(m_caption, context("Fr"));
  EXPECT_TRUE(m_launcher.opened.empty());
  const Shown refused{"L'adresse n'est pas valide : file:///etc/passwd", kFrTitle,
                      MessageButtons::Ok};
  EXPECT_EQ(cp1252_shown(m_messages), std::vector<Shown>{refused});
  EXPECT_EQ(m_caption, kNormalColour);
}

// With starts false the launcher still records each attempt but reports failure. Each command then
// shows "no browser" in the language of its own context, the update check after its YesNo prompt.
TEST_F(WebCommandsTest, NoBrowserIsReported) {
  m_launcher.starts = false;
  m_commands.open_home_page(m_caption, context("En"));
  m_fetcher.answer = "1.00.19";
  m_messages.answer = MessageAnswer::Yes;
  m_commands.check_for_update(m_caption, context("Fr"));

  EXPECT_EQ(m_launcher.opened.size(), 2u);
  EXPECT_EQ(cp1252_shown(m_messages),
            (std::vector<Shown>{
                {"No web browser could be started.", kEnTitle, MessageButtons::Ok},
                {kFrDiffer, kFrTitle, MessageButtons::YesNo},
                {"Aucun navigateur web n'a pu \xEAtre lanc\xE9.", kFrTitle, MessageButtons::Ok},
            }));
  EXPECT_EQ(m_caption, kNormalColour);
}

}  // namespace
}  // namespace gridlark
