#pragma once
// Test stand-ins for the platform services.

#include <functional>
#include <string>
#include <vector>

#include "core/files/cp1252.h"
#include "core/platform/platform.h"
#include "core/play/time_source.h"

namespace gridlark {

// Records every message (as UTF-8, and as the Windows-1252 bytes the game gave) and answers
// with a preset answer.
class RecordingMessages : public MessageBoxService {
 public:
  struct Shown {
    std::string text;
    std::string title;
    MessageButtons buttons;
    std::string cp1252_text;
    std::string cp1252_title;
  };
  MessageAnswer show(std::string_view text, std::string_view title, MessageButtons buttons) override {
    shown.push_back({cp1252_to_utf8(text), cp1252_to_utf8(title), buttons, std::string(text), std::string(title)});
    return answer;
  }
  std::vector<Shown> shown;
  MessageAnswer answer = MessageAnswer::Ok;
};

// Answers every fetch with a preset text and records the addresses asked for;
// while_fetching runs during the fetch, as events would while a real one waits.
class FakeFetcher : public UrlFetcher {
 public:
  std::string fetch_text(const std::string& url) override {
    urls.push_back(url);
    if (while_fetching) while_fetching();
    return answer;
  }
  std::string answer;
  std::vector<std::string> urls;
  std::function<void()> while_fetching;
};

// Records the addresses it is asked to open; starts a browser unless told otherwise.
class FakeLauncher : public BrowserLauncher {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return starts;
  }
  bool starts = true;
  std::vector<std::string> opened;
};

// A clock the test moves by hand.
// Keeps every text put on the clipboard, in order.
class FakeClipboard : public Clipboard {
 public:
  void set_text(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

class FakeTime : public TimeSource {
 public:
  [[nodiscard]] std::int64_t now_milliseconds() const override { return m_now; }
  void advance_seconds(std::int64_t seconds) { m_now += seconds * 1000; }

 private:
  std::int64_t m_now = 1'000'000;
};

}  // namespace gridlark
