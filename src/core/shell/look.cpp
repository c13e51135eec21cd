/*
 * Converts between Look and ColourScheme values and the names grilmo.ini spells them with. One
 * table per type is searched in order, in both directions. Reading ignores the case of ASCII
 * letters only; writing gives the table's own spelling.
 */
#include "core/shell/look.h"

#include <array>
#include <utility>

namespace gridlark {
namespace {

constexpr std::array<std::pair<Look, std::string_view>, 2> kLooks = {{
    {Look::Modern, "Modern"},
    {Look::Classic, "Classic"},
}};
constexpr std::array<std::pair<ColourScheme, std::string_view>, 3> kSchemes = {{
    {ColourScheme::System, "System"},
    {ColourScheme::Light, "Light"},
    {ColourScheme::Dark, "Dark"},
}};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_in_any_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Returns the value of the first entry whose name matches. For example, "classic" or "CLASSIC"
// gives Look::Classic; an empty or unknown name gives nothing.
template <typename Value, std::size_t N>
std::optional<Value> value_of(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name) {
  for (const auto& [value, known] : names)
    if (same_in_any_case(known, name)) return value;
  return std::nullopt;
}

template <typename Value, std::size_t N>
std::string_view name_of(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
  for (const auto& [known, name] : names)
    if (known == value) return name;
  // A value outside the table gets the first entry's name, Modern or System, so the name written
  // is one that value_of reads back.
  return names.front().second;
}

}  // namespace

std::string_view look_name(Look look) { return name_of(kLooks, look); }
std::string_view scheme_name(ColourScheme scheme) { return name_of(kSchemes, scheme); }
std::optional<Look> look_from_name(std::string_view name) { return value_of(kLooks, name); }
std::optional<ColourScheme> scheme_from_name(std::string_view name) { return value_of(kSchemes, name); }

}  // namespace gridlark
