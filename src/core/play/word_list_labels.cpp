/*
 * Keeps the word list's 101 labels and, beside them, a map from each label to its word's place in
 * the filled list. fill writes captions and the map together. word_at, word_index_at and
 * label_of_word read them. show_placed works out strike-through, colour and each heading's count
 * from those captions and the map, so it relies on an earlier fill. reset and clear_captions empty
 * the captions and the map together, so no index stays behind for a label that lost its word.
 */
#include "core/play/word_list_labels.h"

namespace gridlark {
namespace {

bool is_heading_or_empty(const std::string& caption) {
  return caption.empty() || caption.front() == ' ';
}

// The three leading blanks are what every reader here uses to tell a heading from a word.
std::string heading(std::size_t length) { return "   " + std::to_string(length); }

}  // namespace

void WordListLabels::reset(Colour colour) {
  for (auto& label : m_labels) {
    label.border = false;
    label.colour = colour;
    label.caption.clear();
    label.struck = false;
    label.remaining.clear();
  }
  m_word_of_label = blank_word_map();
}

// Captions and the word map stay as they were, so word lookups still hold afterwards.
void WordListLabels::restyle(Colour colour) {
  for (auto& label : m_labels) {
    label.border = false;
    label.colour = colour;
  }
}

void WordListLabels::clear_captions() {
  // The counts beside the headings go with them: no count stands alone in an empty list.
  for (auto& label : m_labels) {
    label.caption.clear();
    label.remaining.clear();
  }
  m_word_of_label = blank_word_map();
}

void WordListLabels::fill(const std::vector<std::string>& words, Colour heading_colour) {
  m_word_of_label = blank_word_map();
  std::size_t k = 0;
  const auto put = [&](std::string caption, bool is_heading) {
    // Past the last label put refuses and returns false. k still grows, so the words beyond the
    // list are silently dropped.
    if (k >= m_labels.size()) return false;
    m_labels[k].caption = std::move(caption);
    if (is_heading) m_labels[k].colour = heading_colour;
    return true;
  };
  // Labels left: those from k on. A heading never stands alone at the foot of a column with
  // its words at the head of the next: it moves to the next column when the words still fit.
  const std::size_t headings = [&] {
    // One heading for the first length, plus one each time the length rises. Lengths 3, 3, 4, 5, 5
    // give 3 headings.
    std::size_t count = 1;
    for (std::size_t j = 1; j < words.size(); ++j) count += words[j].size() > words[j - 1].size() ? 1 : 0;
    return count;
  }();
  // The labels to spare once every word and heading has one; each heading moved off a column foot
  // uses one. For example, 20 words and 4 headings leave 77. When the list fills every label or
  // overflows it, this is 0 and a heading may sit at a foot.
  std::size_t blanks = m_labels.size() > words.size() + headings ? m_labels.size() - words.size() - headings : 0;
  const auto put_heading = [&](std::size_t length) {
    // A heading that would land on label 33 or 67 skips that label and goes on the next, at the
    // head of the following column.
    if (blanks > 0 && is_column_foot(static_cast<int>(k))) {
      ++k;
      --blanks;
    }
    put(heading(length), true);
  };
  // The first heading always takes label 0. An empty list gets length 0.
  put_heading(words.empty() ? 0 : words.front().size());
  for (std::size_t j = 0; j < words.size(); ++j) {
    // k moves on before each word, so every word comes right after its heading or the word before
    // it. The map gets an entry only when the label exists.
    ++k;
    if (put(words[j], false)) m_word_of_label[k] = static_cast<int>(j);
    // A new heading is started only when the length rises, so words not sorted by length would end
    // up under the wrong headings.
    if (j + 1 < words.size() && words[j + 1].size() > words[j].size()) {
      ++k;
      put_heading(words[j + 1].size());
    }
  }
}

std::optional<std::string> WordListLabels::word_at(int index) const {
  if (index < 0 || index >= kLabelCount) return std::nullopt;
  const std::string& caption = m_labels[static_cast<std::size_t>(index)].caption;
  if (is_heading_or_empty(caption)) return std::nullopt;
  return caption;
}

std::optional<std::size_t> WordListLabels::word_index_at(int index) const {
  // word_at has already checked the range and ruled out headings. The map entry can still be -1
  // for a label no fill gave a word.
  if (!word_at(index)) return std::nullopt;
  const int word = m_word_of_label[static_cast<std::size_t>(index)];
  if (word < 0) return std::nullopt;
  return static_cast<std::size_t>(word);
}

std::optional<int> WordListLabels::label_of_word(std::size_t word_index) const {
  // A linear search over the map; the first label holding the word's place wins.
  for (int i = 0; i < kLabelCount; ++i)
    if (m_word_of_label[static_cast<std::size_t>(i)] == static_cast<int>(word_index)) return i;
  return std::nullopt;
}

// There is no range check: index must be from 0 to 100.
void WordListLabels::frame(int index) {
  for (auto& label : m_labels) label.border = false;
  m_labels[static_cast<std::size_t>(index)].border = true;
}

std::optional<int> WordListLabels::framed_word_label() const {
  for (int i = 0; i < kLabelCount; ++i)
    if (m_labels[static_cast<std::size_t>(i)].border && word_at(i)) return i;
  return std::nullopt;
}

void WordListLabels::show_placed(const std::vector<bool>& placed, Colour placed_colour, Colour word_colour) {
  WordLabel* heading_label = nullptr;
  int left = 0;
  // Writes into the last heading seen the number of its words found unplaced since that heading.
  const auto close_heading = [&] {
    if (heading_label != nullptr) heading_label->remaining = std::to_string(left);
  };
  for (int i = 0; i < kLabelCount; ++i) {
    WordLabel& label = m_labels[static_cast<std::size_t>(i)];
    label.struck = false;
    label.remaining.clear();
    // Empty labels are passed over without closing the heading, so a label skipped at a column
    // foot does not split its heading's count.
    if (label.caption.empty()) continue;
    if (label.caption.front() == ' ') {
      close_heading();
      heading_label = &label;
      left = 0;
      continue;
    }
    const auto word = word_index_at(i);
    // Struck only when the label maps to a word and placed has a true entry for it. A short vector
    // leaves the rest unstruck.
    label.struck = word && *word < placed.size() && placed[*word];
    label.colour = label.struck ? placed_colour : word_colour;
    if (!label.struck) ++left;
  }
  // The last heading has no heading after it to close it, so it is closed here.
  close_heading();
}

}  // namespace gridlark
