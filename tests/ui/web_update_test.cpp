// The update check against a real HTTP server on 127.0.0.1, through the Qt fetch.
#include "core/files/file_io.h"
#include "core/update/web_commands.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/desktop_browser_launcher.h"
#include "ui/qt_url_fetcher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gridlark::ui {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kHighlightColour = 0x000033;
constexpr std::uint32_t kNormalColour = 0x80FFFF;

QByteArray ok(const QByteArray& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// An answer without a length: the body ends when the server closes the connection.
QByteArray ok_until_close(const QByteArray& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body;
}

QByteArray status(const QByteArray& line, const QByteArray& headers, const QByteArray& body) {
  return "HTTP/1.1 " + line + "\r\n" + headers + "Content-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Answers each GET with the canned response for its path (404 for any other path). A
// path whose response is empty is accepted but never answered.
class CannedServer {
 public:
  CannedServer() {
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
  }

  void answer(const QByteArray& path, const QByteArray& response) { m_responses[path] = response; }
  [[nodiscard]] std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
  }
  [[nodiscard]] const std::vector<QByteArray>& requested() const { return m_requested; }

 private:
  void accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n")) return;
        const QByteArray path = request->split(' ').value(1);
        m_requested.push_back(path);
        const QByteArray response =
            m_responses.value(path, status("404 Not Found", "", "no such file"));
        if (response.isEmpty()) return;
        socket->write(response);
        socket->disconnectFromHost();
      });
    }
  }

  QTcpServer m_server;
  QMap<QByteArray, QByteArray> m_responses;
  std::vector<QByteArray> m_requested;
};

// A port on 127.0.0.1 that nobody listens on.
quint16 closed_port() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  return server.serverPort();
}

struct Shown {
  std::string text;
  MessageButtons buttons;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  *out << shown.text << " / buttons " << static_cast<int>(shown.buttons);
}

// What the message boxes showed, as the cases list it.
std::vector<Shown> shown(const RecordingMessages& messages) {
  std::vector<Shown> result;
  for (const auto& message : messages.shown) result.push_back({message.text, message.buttons});
  return result;
}

const Shown kNothing{"Can't contact server, please try again later.", MessageButtons::Ok};
const Shown kDiffer{
    "There is a newer version of this program available. Would you like to download it?",
    MessageButtons::YesNo};
const Shown kEqual{"There is no newer version of this program available. ",
                   MessageButtons::OkCancel};

class WebUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_messages.answer = MessageAnswer::Yes;
    m_server.answer("/cardlot/Grilup.zip", ok("PK"));
    point_webid_at(m_server.url("/cardlot/Grilup.zip"), m_server.url("/files/Grilup.txt"));
  }

  void point_webid_at(const std::string& package, const std::string& version) {
    ASSERT_TRUE(write_file_atomically(m_folder.path() / "webid.txt",
                                      "\"" + package + "\"\r\n\"" + version + "\"\r\n"));
  }

  // One click on the update label-button with the given fetcher.
  void check(QtUrlFetcher& fetcher) {
    WebCommands commands(fetcher, m_launcher, m_messages);
    WebContext context{m_folder.path(), "En", "1.00.18b", kHighlightColour, kNormalColour, {}};
    commands.check_for_update(m_caption, context);
  }
  void check() {
    QtUrlFetcher fetcher;
    check(fetcher);
  }

  TempFolder m_folder;
  CannedServer m_server;
  FakeLauncher m_launcher;
  RecordingMessages m_messages;
  std::uint32_t m_caption = kNormalColour;
};

struct ServerCase {
  const char* name;
  QByteArray response;  // to GET /files/Grilup.txt
  Shown expected;
  bool opens_package;
};

TEST_F(WebUpdateTest, WhatTheServerSaysDecidesTheMessage) {
  const std::vector<ServerCase> cases = {
      {"same version", ok("1.00.18b"), kEqual, false},
      {"same version, no length", ok_until_close("1.00.18b"), kEqual, false},
      {"another version", ok("1.00.19"), kDiffer, true},
      {"line break after", ok("1.00.18b\r\n"), kNothing, false},
      {"line feed after", ok("1.00.18b\n"), kNothing, false},
      {"51 KB of binary", ok(QByteArray(51 * 1024, '\x01')), kNothing, false},
      {"empty body", ok(""), kNothing, false},
      {"404 with the version as body", status("404 Not Found", "", "1.00.18b"), kNothing,
       false},
      {"500", status("500 Internal Server Error", "", "1.00.19"), kNothing, false},
      {"redirect to a file", status("302 Found", "Location: file:///etc/hostname\r\n", ""),
       kNothing, false},
  };
  for (const ServerCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_server.answer("/files/Grilup.txt", c.response);
    m_messages.shown.clear();
    m_launcher.opened.clear();

    check();

    EXPECT_EQ(shown(m_messages), std::vector<Shown>{c.expected});
    EXPECT_EQ(m_launcher.opened,
              c.opens_package ? std::vector<std::string>{m_server.url("/cardlot/Grilup.zip")}
                              : std::vector<std::string>{});
    EXPECT_EQ(m_caption, kNormalColour);
  }
}

TEST_F(WebUpdateTest, ARedirectOnTheSameServerIsFollowed) {
  m_server.answer("/files/Grilup.txt",
                  status("301 Moved Permanently",
                         "Location: " + QByteArray::fromStdString(m_server.url("/new/v.txt")) +
                             "\r\n",
                         ""));
  m_server.answer("/new/v.txt", ok("1.00.18b"));
  check();
  EXPECT_EQ(shown(m_messages), std::vector<Shown>{kEqual});
  EXPECT_EQ(m_server.requested(), (std::vector<QByteArray>{"/files/Grilup.txt", "/new/v.txt"}));
}

TEST_F(WebUpdateTest, ARefusedConnectionIsNothingFetched) {
  point_webid_at(m_server.url("/cardlot/Grilup.zip"),
                 "http://127.0.0.1:" + std::to_string(closed_port()) + "/files/Grilup.txt");
  check();
  EXPECT_EQ(shown(m_messages), std::vector<Shown>{kNothing});
  EXPECT_TRUE(m_launcher.opened.empty());
}

TEST_F(WebUpdateTest, AServerThatNeverAnswersTimesOutWhileTheWindowStaysAlive) {
  m_server.answer("/files/Grilup.txt", "");
  QtUrlFetcher fetcher(300ms);

  // Meanwhile the window processes events: it shows the highlight, and a second click on
  // the busy label-button is ignored.
  std::vector<std::uint32_t> seen;
  QTimer::singleShot(50ms, [&] {
    seen.push_back(m_caption);
    check(fetcher);
  });
  QElapsedTimer clock;
  clock.start();
  check(fetcher);

  EXPECT_GE(clock.elapsed(), 250);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(seen, std::vector<std::uint32_t>{kHighlightColour});
  EXPECT_EQ(m_server.requested().size(), 1u);
  EXPECT_EQ(shown(m_messages), std::vector<Shown>{kNothing});
  EXPECT_EQ(m_caption, kNormalColour);
}

TEST_F(WebUpdateTest, ABodyOverTheSizeLimitIsNothingFetched) {
  const QByteArray at_limit(64 * 1024, 'v');
  const QByteArray over_limit(64 * 1024 + 1, 'v');
  struct SizeCase {
    const char* name;
    QByteArray response;
    QByteArray fetched;
  };
  const std::vector<SizeCase> cases = {
      {"at the limit", ok(at_limit), at_limit},
      {"at the limit, no length", ok_until_close(at_limit), at_limit},
      {"one byte over", ok(over_limit), ""},
      {"one byte over, no length", ok_until_close(over_limit), ""},
      {"far over, no length", ok_until_close(QByteArray(1024 * 1024, 'v')), ""},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_server.answer("/files/Grilup.txt", c.response);
    QtUrlFetcher fetcher;
    EXPECT_EQ(fetcher.fetch_text(m_server.url("/files/Grilup.txt")), c.fetched.toStdString());
  }
}

TEST_F(WebUpdateTest, TheBodyComesBackByteForByte) {
  const QByteArray body("1.00.18b\xE9\r\n\0x", 13);
  m_server.answer("/files/Grilup.txt", ok(body));
  QtUrlFetcher fetcher;
  EXPECT_EQ(fetcher.fetch_text(m_server.url("/files/Grilup.txt")), body.toStdString());
}

TEST_F(WebUpdateTest, QuotedAddressesWithBlanksInTheOverrideFile) {
  m_server.answer("/files/Grilup.txt", ok("1.00.19"));
  point_webid_at(" " + m_server.url("/cardlot/Grilup.zip"),
                 " " + m_server.url("/files/Grilup.txt"));
  check();
  EXPECT_EQ(m_server.requested(), std::vector<QByteArray>{"/files/Grilup.txt"});
  EXPECT_EQ(shown(m_messages), std::vector<Shown>{kDiffer});
  EXPECT_EQ(m_launcher.opened, std::vector<std::string>{m_server.url("/cardlot/Grilup.zip")});
}

TEST_F(WebUpdateTest, HostileAddressesNeverReachTheBrowserOrTheFetch) {
  m_server.answer("/files/Grilup.txt", ok("1.00.19"));
  for (const std::string package :
       {"file:///etc/passwd", "javascript:alert(1)", "; rm -rf ~", "http://a b/", ""}) {
    SCOPED_TRACE(package);
    point_webid_at(package, m_server.url("/files/Grilup.txt"));
    m_messages.shown.clear();
    check();
    EXPECT_TRUE(m_launcher.opened.empty());
    EXPECT_EQ(shown(m_messages), (std::vector<Shown>{
                                    kDiffer, {"The address is not valid: " + package,
                                              MessageButtons::Ok}}));
  }

  // The fetch itself takes nothing but http and https.
  QtUrlFetcher fetcher;
  for (const char* version : {"file:///etc/hostname", "/etc/hostname", "data:,1.00.18b",
                              "qrc:/x", "http:///files/Grilup.txt"}) {
    EXPECT_EQ(fetcher.fetch_text(version), "") << version;
  }
}

TEST(DesktopBrowserLauncher, RefusesAnAddressThatIsNotAStrictUrl) {
  DesktopBrowserLauncher launcher;
  EXPECT_FALSE(launcher.open("http://exa mple.org/"));
  EXPECT_FALSE(launcher.open("http://example.org/%zz"));
}

// A stand-in for xdg-open, first on the PATH while the test runs: it writes the address it
// was given to a file, waits until the test lets it go on (the file "go" appears, so that
// nothing hangs on how fast the machine is), then behaves as the script says.
class FakeOpener {
 public:
  explicit FakeOpener(const std::string& behaviour) : m_old_path(qgetenv("PATH")) {
    const auto script = m_folder.path() / "xdg-open";
    const std::string go = (m_folder.path() / "go").string();
    write_file_atomically(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + (m_folder.path() / "given").string() +
                                      "\"\nwhile [ ! -e \"" + go + "\" ] && [ -d \"" + m_folder.path().string() +
                                      "\" ]; do sleep 0.02; done\n" + behaviour + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString(m_folder.path().string()) + ":" + m_old_path);
  }
  ~FakeOpener() {
    let_go();
    qputenv("PATH", m_old_path);
  }
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

  void let_go() const { write_file_atomically(m_folder.path() / "go", ""); }
  [[nodiscard]] std::string given() const {
    return read_file(m_folder.path() / "given").value_or("<not run>");
  }

 private:
  TempFolder m_folder;
  QByteArray m_old_path;
};

// Runs the event loop until the condition holds; the bound only keeps a broken build from
// hanging, it decides nothing.
bool events_until(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

// An opener that fails (no browser, nothing for the scheme) within its wait means no browser
// was started, and that is reported once it is known; one that ends well is not.
TEST(DesktopBrowserLauncher, ReportsAnOpenerThatFailsWithinItsWait) {
  struct Case {
    const char* behaviour;
    bool failed;
  };
  const Case cases[] = {
      {"exit 3", true},
      {"exit 4", true},
      {"kill -9 $$", true},
      {"exit 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    FakeOpener opener(c.behaviour);
    DesktopBrowserLauncher launcher(1h);
    int reported = 0;
    launcher.set_late_failure_handler([&] { ++reported; });
    EXPECT_TRUE(launcher.open("https://example.org/a?b=1&c='x'"));
    EXPECT_EQ(launcher.watched(), 1u);
    opener.let_go();
    ASSERT_TRUE(events_until([&] { return launcher.watched() == 0; }));
    EXPECT_EQ(reported, c.failed ? 1 : 0);
    EXPECT_EQ(opener.given(), "https://example.org/a?b=1&c='x'");
  }

  // Still running when its wait is over: it waits on the browser it started, whatever it
  // ends with later.
  FakeOpener waiting("exit 3");
  DesktopBrowserLauncher launcher(0ms);
  int reported = 0;
  launcher.set_late_failure_handler([&] { ++reported; });
  EXPECT_TRUE(launcher.open("https://example.org/"));
  ASSERT_TRUE(events_until([&] { return launcher.watched() == 0; }));
  waiting.let_go();
  ASSERT_TRUE(events_until([&] { return launcher.running() == 0; })) << "collected once it ends";
  EXPECT_EQ(reported, 0);
}

// The window goes on answering while the opener runs: the browser command returns at once,
// and the failure reaches the player in the game's words when it comes.
TEST(DesktopBrowserLauncher, TheWindowAnswersWhileTheOpenerRunsAndHearsOfItsFailure) {
  FakeOpener opener("exit 3");
  DesktopBrowserLauncher launcher(1h);
  FakeFetcher fetcher;
  RecordingMessages messages;
  WebCommands commands(fetcher, launcher, messages);
  TempFolder folder;
  bool returned = false;
  bool answered_after_return = false;
  // The next event the window would handle (a click, a repaint): it lets the opener fail.
  QTimer::singleShot(0, [&] {
    answered_after_return = returned;
    opener.let_go();
  });
  std::uint32_t caption = kNormalColour;
  commands.open_home_page(caption, {folder.path(), "Fr", "1.00.18b", kHighlightColour, kNormalColour, {}});
  returned = true;
  EXPECT_EQ(caption, kNormalColour) << "the caption has its colour back";
  EXPECT_TRUE(messages.shown.empty()) << "nothing is known yet";

  ASSERT_TRUE(events_until([&] { return !messages.shown.empty(); }));
  EXPECT_TRUE(answered_after_return) << "the command did not hold the event loop";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Aucun navigateur web n'a pu être lancé.");
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(opener.given(), builtin_web_addresses().home_page);
}

}  // namespace
}  // namespace gridlark::ui
