#pragma once
// The two commands that reach the maker's web server: the update check (`webupdate`) and
// the home page (`Homepage`). They fetch and launch only through the platform interfaces,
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
  std::string home_page;     // opened in the browser by Homepage
};

// The configured web server with the fixed paths of the three addresses.
WebAddresses builtin_web_addresses();

// What a command needs from the game at the moment of the click. Colours are 0x00BBGGRR.
struct WebContext {
  std::filesystem::path files_folder;  // where the optional override file webid.txt lies
  std::string langue;                  // exactly "Fr" means French, anything else English
  std::string app_version;
  std::uint32_t couleur_marque = 0;    // the highlight of a busy label-button
  std::uint32_t couleur_texte = 0;     // the normal label text colour
  std::function<void()> repaint;       // may be empty; called after each caption change
};

// The address the browser may be given, or "" when it is not one. Blanks around the
// address are dropped; what remains must be an http:// or https:// address (scheme in any
// case) naming a host, with an optional port, made only of visible ASCII characters (no
// blank, no control character), and without a user name before the host.
std::string safe_web_address(std::string_view address);

class WebCommands {
 public:
  // The commands keep references to the services, which must outlive them.
  WebCommands(UrlFetcher& fetcher, BrowserLauncher& launcher, MessageBoxService& messages,
              WebAddresses addresses = builtin_web_addresses());

  // The update check. Ignored while caption_colour is the highlight. Otherwise the caption
  // shows the highlight while the version file is fetched (addresses from webid.txt when
  // that file exists) and compared as a whole with the program's version: nothing fetched
  // is reported, a different text offers to open the package, an equal one says there is
  // nothing newer. The caption gets the normal text colour back at the end.
  void webupdate(std::uint32_t& caption_colour, const WebContext& context);

  // Opens the home page in the browser, with the same highlight and guard as webupdate.
  void Homepage(std::uint32_t& caption_colour, const WebContext& context);

 private:
  // Opens the address when it is a safe web address; otherwise, or when no browser can be
  // started, tells the user so.
  void open_in_browser(std::string_view address, bool french);

  UrlFetcher& m_fetcher;
  BrowserLauncher& m_launcher;
  MessageBoxService& m_messages;
  WebAddresses m_addresses;
};

}  // namespace gridlark
