#pragma once
// How the fitting chooses a crossing word among those that fit.

#include <optional>
#include <string_view>

namespace gridlark {

enum class WordChoice {
  // The first word that fits, in the list's order: the game's choice from the start.
  Classic,
  // One of the words that fit, each as likely, drawn from the generation's own random
  // source, so that a puzzle does not meet the same few words as every other.
  Varied,
};

// "classic" or "varied", as the headless generator and the settings spell them.
std::string_view word_choice_name(WordChoice choice);

// The choice a name stands for, in any mix of cases; nothing for any other text.
std::optional<WordChoice> word_choice_from_name(std::string_view name);

}  // namespace gridlark
