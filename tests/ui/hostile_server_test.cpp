// The update fetch against hostile servers on 127.0.0.1: endless bodies, plain and chunked,
// and lengths announced far past the limit. The fetch gives up without taking the body into
// memory, and the player is told the server could not be reached.

#include "core/update/web_commands.h"
#include "tests/support/fakes.h"
#include "tests/support/hostile_server.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_folder.h"
#include "ui/qt_url_fetcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace gridlark::ui {
namespace {

using namespace std::chrono_literals;

TEST(HostileServer, TheFetchGivesUpWithinItsLimitAndThePlayerHearsNoAnswer) {
  struct Case {
    const char* name;
    Hostility hostility;
  };
  const Case cases[] = {
      {"endless body", Hostility::EndlessPlain},
      {"endless chunked body", Hostility::EndlessChunked},
      {"2 GB announced, endless body", Hostility::DeclaredTwoGigabytes},
      {"2 GB announced, then silence", Hostility::DeclaredThenSilent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    HostileServer server(c.hostility);
    // A time-out longer than the server's deadline: only the size limit can end the fetch
    // before the server gives up.
    QtUrlFetcher fetcher(30s);
    FakeLauncher launcher;
    RecordingMessages messages;
    WebCommands commands(fetcher, launcher, messages, {"", server.url(), ""});
    std::uint32_t caption = 0;

    const PeakMemory peak;
    commands.check_for_update(caption, {folder.path(), "En", "1.00.18b", 1, 0, {}});
#ifndef GRIDLARK_PEAK_MEMORY_UNMEASURED
    ASSERT_TRUE(peak.measured()) << "outside the sanitizer build, the peak must be measured";
    EXPECT_LT(peak.growth_kb(), 10 * 1024);
#endif
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Can't contact server, please try again later.");
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(server.client_left_in_time()) << "the fetch did not wait for its time-out";
  }
#ifdef GRIDLARK_PEAK_MEMORY_UNMEASURED
  GTEST_SKIP() << "the rest was checked; peak memory says nothing under the address sanitizer";
#endif
}

}  // namespace
}  // namespace gridlark::ui
