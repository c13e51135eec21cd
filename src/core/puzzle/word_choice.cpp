/*
 * Turns a word choice into its name and back; a name matches a choice when it equals that choice's
 * name once its ASCII capitals are folded to lower case.
 */
#include "core/puzzle/word_choice.h"

namespace gridlark {
namespace {

bool same_in_any_case(std::string_view text, std::string_view lower_case) {
  if (text.size() != lower_case.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only A to Z are folded, so the second argument must already be lower case; any other byte
    // must match exactly.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower_case[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view word_choice_name(WordChoice choice) {
  return choice == WordChoice::Varied ? "varied" : "classic";
}

std::optional<WordChoice> word_choice_from_name(std::string_view name) {
  for (const WordChoice choice : {WordChoice::Classic, WordChoice::Varied}) {
    if (same_in_any_case(name, word_choice_name(choice))) return choice;
  }
  return std::nullopt;
}

}  // namespace gridlark
