#pragma once
// What the game needs from the platform it runs on. The core declares these small
// interfaces; the window layer implements them with Qt, and tests with fakes.

#include <functional>
#include <string>
#include <string_view>

namespace gridlark {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A modal message box. Texts are Windows-1252. An empty title shows the application's
// title. Returns the button the user pressed (the box's cancel answer if it was closed).
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual MessageAnswer show(std::string_view text, std::string_view title,
                             MessageButtons buttons) = 0;
};

// Fetches an address as text. Returns the body, or the empty string when nothing could
// be fetched (no answer, an error status, a time-out).
class UrlFetcher {
 public:
  virtual ~UrlFetcher() = default;
  virtual std::string fetch_text(const std::string& url) = 0;
};

// Opens an address in the user's web browser without waiting for it. open() returns false
// when no browser could be started. A launcher that learns only afterwards that the browser
// did not start (its opener failed a moment later) calls the late-failure handler then, on
// the game's thread, once for that address.
class BrowserLauncher {
 public:
  virtual ~BrowserLauncher() = default;
  virtual bool open(const std::string& url) = 0;

  // What to do when a browser turns out not to have started; empty for nothing.
  void set_late_failure_handler(std::function<void()> handler) { m_late_failure = std::move(handler); }

 protected:
  void report_late_failure() const {
    if (m_late_failure) m_late_failure();
  }

 private:
  std::function<void()> m_late_failure;
};

// The desktop's clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Puts the text (Windows-1252) on the clipboard in place of what was there.
  virtual void set_text(std::string_view text) = 0;
};

// What start-up and quit need from the desktop.
class ShellHost {
 public:
  virtual ~ShellHost() = default;
  // Shows the licence agreement in the language of the code ("Fr" French, anything else
  // English) and returns once the user has chosen: true when it was accepted. The dialog
  // sets the language code through set_language as it opens and each time it switches,
  // and the program's other events go on while it waits.
  virtual bool show_licence_agreement(std::string_view language_code,
                                      const std::function<void(const std::string&)>& set_language) = 0;
  // Hides the main window with a fade of one second; returns when the fade is over.
  virtual void fade_out() = 0;
  // Ends the program at once, without any further close handling.
  virtual void end_program() = 0;
};

}  // namespace gridlark
