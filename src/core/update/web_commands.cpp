/*
 * Checks for program updates and opens web pages, letting no address past safe_web_address, which
 * accepts only an http or https address whose characters, percent escapes and host[:port] pass.
 * check_for_update fetches a version text, compares it with the running version and offers to open
 * the package in a browser; open_home_page opens the home page. Both go through open_in_browser,
 * which records the language used, so that a browser failure the launcher reports later is told in
 * that language. Both commands paint the caption in the highlight colour while they run and back
 * afterwards.
 */
#include "core/update/web_commands.h"

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/shell/texts.h"

#include <optional>
#include <utility>
#include <vector>

namespace gridlark {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters an address may hold as they are (RFC 3986), '%' aside.
bool is_url_char(char c) {
  if (is_ascii_letter(c) || is_digit(c)) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool starts_with_no_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool is_port(std::string_view port) {
  // A port is one to five digits, so "example.org:" with an empty port is refused.
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port) {
    if (!is_digit(c)) return false;
  }
  return true;
}

// host[:port], the host a name, an IPv4 address or a bracketed IPv6 address.
bool is_host_and_port(std::string_view authority) {
  std::string_view host = authority;
  std::string_view port;
  bool has_port = false;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    // close == 1 is "[]", an empty address.
    if (close == std::string_view::npos || close == 1) return false;
    for (const char c : authority.substr(1, close - 1)) {
      if (!is_hex_digit(c) && c != ':' && c != '.') return false;
    }
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      has_port = true;
      port = rest.substr(1);
    }
    // Only ":port" may follow the bracket: "[::1]:8080" passes, "[::1]x" does not.
    return !has_port || is_port(port);
  }
  // Without brackets the first colon splits host and port, so a second colon lands in the port and
  // fails is_port.
  const std::size_t colon = authority.find(':');
  if (colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    has_port = true;
  }
  if (host.empty()) return false;
  for (const char c : host) {
    if (!is_ascii_letter(c) && !is_digit(c) && c != '.' && c != '-') return false;
  }
  return !has_port || is_port(port);
}



// The address as the user is shown it: control characters become '?', and a very long
// address is cut short.
std::string shown_address(std::string_view address) {
  constexpr std::size_t kLongest = 200;
  std::string shown;
  // Only the first 200 bytes are shown. Control bytes and DEL become '?', and bytes from 0x80 up
  // are kept.
  for (const char c : address.substr(0, kLongest)) {
    const auto byte = static_cast<unsigned char>(c);
    shown.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
  }
  if (address.size() > kLongest) shown.append("...");
  return shown;
}

void paint(std::uint32_t& caption_colour, std::uint32_t colour, const WebContext& context) {
  caption_colour = colour;
  if (context.repaint) context.repaint();
}

}  // namespace

WebAddresses builtin_web_addresses() {
  const std::string base = GRIDLARK_WEB_BASE;
  // Brace order fills the package, the version file and the home page, the fields check_for_update
  // and open_home_page read.
  return {base + "/cardlot/Grilup.zip", base + "/files/Grilup.txt", base + "/index.html"};
}

std::string safe_web_address(std::string_view address) {
  while (!address.empty() && is_blank(address.front())) address.remove_prefix(1);
  while (!address.empty() && is_blank(address.back())) address.remove_suffix(1);

  std::size_t scheme_end = 0;
  if (starts_with_no_case(address, "http://")) {
    scheme_end = 7;
  } else if (starts_with_no_case(address, "https://")) {
    scheme_end = 8;
  } else {
    return {};
  }

  // Every character is checked, the scheme included. A '%' must start an escape of two hex digits:
  // "%41" passes, while "%4" or "%G1" does not.
  for (std::size_t i = 0; i < address.size(); ++i) {
    const char c = address[i];
    if (c == '%') {
      if (i + 2 >= address.size() || !is_hex_digit(address[i + 1]) ||
          !is_hex_digit(address[i + 2])) {
        return {};
      }
    } else if (!is_url_char(c)) {
      return {};
    }
  }

  const std::string_view after_scheme = address.substr(scheme_end);
  const std::string_view authority = after_scheme.substr(0, after_scheme.find_first_of("/?#"));
  if (!is_host_and_port(authority)) return {};
  // The trimmed address itself is returned; an empty result means refusal.
  return std::string(address);
}

bool plausible_version(std::string_view text) {
  constexpr std::size_t kLongest = 64;
  // A failed or skipped fetch gives an empty text and is refused, as is one over 64 bytes. C0
  // controls and 0x7F to 0x9F are refused too, while bytes from 0xA0 up pass.
  if (text.empty() || text.size() > kLongest) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) return false;
  }
  return true;
}

WebCommands::WebCommands(UrlFetcher& fetcher, BrowserLauncher& launcher,
                         MessageBoxService& messages, WebAddresses addresses)
    : m_fetcher(fetcher),
      m_launcher(launcher),
      m_messages(messages),
      m_addresses(std::move(addresses)) {
  // The handler captures this and reports a launch failure that arrives after open() returned, in
  // the language of the last open_in_browser call that reached the launcher.
  m_launcher.set_late_failure_handler([this] {
    m_messages.show(text(m_browser_language, Text::NoBrowser), text(m_browser_language, Text::UpdateTitle),
                    MessageButtons::Ok);
  });
}

// Clearing the handler keeps the launcher from calling into this object once it is destroyed.
WebCommands::~WebCommands() { m_launcher.set_late_failure_handler({}); }

void WebCommands::check_for_update(std::uint32_t& caption_colour, const WebContext& context) {
  // A caption already in the highlight colour makes the command return at once, so it is not
  // started again while one is under way.
  if (caption_colour == context.highlight_colour) return;
  paint(caption_colour, context.highlight_colour, context);

  const std::string& language = context.language_code;
  const std::string title = text(language, Text::UpdateTitle);

  std::string package = m_addresses.package;
  std::string version_file = m_addresses.version_file;
  const std::filesystem::path override_file = context.files_folder / "webid.txt";
  // webid.txt in the files folder can replace the package address (first field) and the version
  // file address (second); further fields are ignored.
  if (file_exists(override_file)) {
    // An unreadable or oversized file, like a short one, leaves the built-in addresses in place.
    constexpr std::size_t kLargestOverrideFile = 64 * 1024;
    if (const std::optional<std::string> text = read_file(override_file, kLargestOverrideFile)) {
      const std::vector<std::string> entries = read_fields(*text);
      if (entries.size() >= 1) package = entries[0];
      if (entries.size() >= 2) version_file = entries[1];
    }
  }

  // Only a web address is fetched: anything else counts as nothing fetched.
  const std::string version_address = safe_web_address(version_file);
  // A version address that safe_web_address refuses is never fetched and counts as an empty reply.
  const std::string newest = version_address.empty() ? std::string()
                                                     : m_fetcher.fetch_text(version_address);

  if (!plausible_version(newest)) {
    m_messages.show(text(language, Text::ServerUnreachable), title, MessageButtons::Ok);
  } else if (newest != context.app_version) {
    if (m_messages.show(text(language, Text::NewerVersion), title, MessageButtons::YesNo) ==
        MessageAnswer::Yes) {
      open_in_browser(package, language);
    }
  } else {
    m_messages.show(text(language, Text::NoNewerVersion), title, MessageButtons::OkCancel);
  }

  // Every path through the check ends here, so the caption always returns to the normal colour.
  paint(caption_colour, context.normal_colour, context);
}

void WebCommands::open_home_page(std::uint32_t& caption_colour, const WebContext& context) {
  if (caption_colour == context.highlight_colour) return;
  paint(caption_colour, context.highlight_colour, context);
  open_in_browser(m_addresses.home_page, context.language_code);
  paint(caption_colour, context.normal_colour, context);
}

void WebCommands::open_in_browser(std::string_view address, std::string_view language) {
  const std::string title = text(language, Text::UpdateTitle);
  const std::string safe = safe_web_address(address);
  if (safe.empty()) {
    // The refused address is shown in its shown_address form.
    m_messages.show(text(language, Text::AddressNotValid).append(shown_address(address)), title,
                    MessageButtons::Ok);
    return;
  }
  // This is set before launching, so the late failure handler speaks the language of this attempt.
  m_browser_language = std::string(language);
  if (!m_launcher.open(safe)) m_messages.show(text(language, Text::NoBrowser), title, MessageButtons::Ok);
}

}  // namespace gridlark
