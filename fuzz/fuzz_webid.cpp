// The override file webid.txt over any bytes: the update check reads it, fetches only web
// addresses and hands the browser nothing but a plain http or https address, whatever the
// file names. The fake server answers a newer version and the player always says Yes, so
// the package address of the file reaches the launch step every time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/version.h"
#include "core/update/web_commands.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/fakes.h"

using namespace gridlark;

namespace {

bool is_web_address(const std::string& url) {
  const auto lower_prefix = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  if (!lower_prefix("http://") && !lower_prefix("https://")) return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '\\' || c == '<' || c == '>') return false;
  }
  return true;
}

class CheckingFetcher : public UrlFetcher {
 public:
  std::string fetch_text(const std::string& url) override {
    FUZZ_CHECK(is_web_address(url));
    return "9.99";
  }
};

class CheckingLauncher : public BrowserLauncher {
 public:
  bool open(const std::string& url) override {
    FUZZ_CHECK(is_web_address(url));
    ++opened;
    return true;
  }
  int opened = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::lay_file("webid.txt", bytes);

  CheckingFetcher fetcher;
  CheckingLauncher launcher;
  RecordingMessages messages;
  messages.answer = MessageAnswer::Yes;
  WebCommands commands(fetcher, launcher, messages);
  WebContext context{fuzz::scratch_folder(), size % 2 == 0 ? "Fr" : "En", kAppVersion, 51, 0x80FFFF, {}};
  std::uint32_t caption = context.normal_colour;
  commands.check_for_update(caption, context);
  FUZZ_CHECK(caption == context.normal_colour);
  FUZZ_CHECK(launcher.opened <= 1);
  FUZZ_CHECK(!messages.shown.empty());
  commands.open_home_page(caption, context);
  FUZZ_CHECK(caption == context.normal_colour);
  return 0;
}
