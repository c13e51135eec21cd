#pragma once
// Test stand-ins for the platform services.

#include <string>
#include <vector>

#include "core/files/cp1252.h"
#include "core/platform/platform.h"

namespace gridlark {

// Records every message (as UTF-8) and answers with a preset answer.
class RecordingMessages : public MessageBoxService {
 public:
  struct Shown {
    std::string text;
    std::string title;
    MessageButtons buttons;
  };
  MessageAnswer show(std::string_view text, std::string_view title, MessageButtons buttons) override {
    shown.push_back({cp1252_to_utf8(text), cp1252_to_utf8(title), buttons});
    return answer;
  }
  std::vector<Shown> shown;
  MessageAnswer answer = MessageAnswer::Ok;
};

}  // namespace gridlark
