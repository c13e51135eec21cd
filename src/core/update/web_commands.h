#pragma once
// The two commands that reach the maker's web server: the update check and the home page. They fetch and launch only through the platform interfaces,
// and hand the browser nothing but plain web addresses.

#include "core/platform/platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace gridlark {

// The addresses the commands use, Windows-1252 text.
struct WebAddresses {
  std::string package;       // opened in the browser when the player accepts an update
  std::string version_file;  // fetched as text; holds exactly the newest version text
  std::string home_page;     // opened in the browser by the home page command
};

// The configured web server with the fixed paths of the three addresses.
WebAddresses builtin_web_addresses();

// What a command needs from the game at the moment of the click. Colours are 0x00BBGGRR.
struct WebContext {
  std::filesystem::path files_folder;  // where the optional override file webid.txt lies
  std::string language_code;           // exactly "Fr" means French, anything else English
  std::string app_version;
  std::uint32_t highlight_colour = 0;  // the colour of a busy label-button
  std::uint32_t normal_colour = 0;     // the normal label text colour
  std::function<void()> repaint;       // may be empty; called after each caption change
};

// The address the browser may be given, or "" when it is not one. Blanks around the
// address are dropped; what remains must be an http:// or https:// address (scheme in any
// case) naming a host, with an optional port, made only of visible ASCII characters (no
// blank, no control character), and without a user name before the host.
std::string safe_web_address(std::string_view address);

// True when the text can be a version: 1 to 64 characters, each a printable one (ASCII
// from the space to '~', or Windows-1252 from the no-break space up). Line ends, control
// characters and binary bytes make it no version.
bool plausible_version(std::string_view text);

class WebCommands {
 public:
  // The commands keep references to the services, which must outlive them.
  // A browser that fails after the launcher answered is told of as one that failed at once,
  // in the language of the command that opened it.
  WebCommands(UrlFetcher& fetcher, BrowserLauncher& launcher, MessageBoxService& messages,
              WebAddresses addresses = builtin_web_addresses());
  ~WebCommands();
  WebCommands(const WebCommands&) = delete;
  WebCommands& operator=(const WebCommands&) = delete;

  // The update check. Ignored while caption_colour is the highlight. Otherwise the caption
  // shows the highlight while the version file is fetched (addresses from webid.txt when
  // that file exists) and compared as a whole with the program's version: nothing fetched,
  // or an answer that is no plausible version, is reported as no answer; a different
  // version offers to open the package, an equal one says there is nothing newer. The
  // caption gets the normal text colour back at the end.
  void check_for_update(std::uint32_t& caption_colour, const WebContext& context);

  // Opens the home page in the browser, with the same highlight and guard as the update
  // check.
  void open_home_page(std::uint32_t& caption_colour, const WebContext& context);

 private:
  // Opens the address when it is a safe web address; otherwise, or when no browser can be
  // started, tells the user so.
  void open_in_browser(std::string_view address, std::string_view language);

  UrlFetcher& m_fetcher;
  BrowserLauncher& m_launcher;
  MessageBoxService& m_messages;
  WebAddresses m_addresses;
  std::string m_browser_language;  // the language of the last address given to the browser
};

}  // namespace gridlark
