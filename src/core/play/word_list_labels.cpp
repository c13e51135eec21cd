#include "core/play/word_list_labels.h"

namespace gridlark {
namespace {

bool is_heading_or_empty(const std::string& caption) {
  return caption.empty() || caption.front() == ' ';
}

std::string heading(std::size_t length) { return "   " + std::to_string(length); }

}  // namespace

void WordListLabels::reset(Colour colour) {
  for (auto& label : m_labels) {
    label.border = false;
    label.colour = colour;
    label.caption.clear();
  }
}

void WordListLabels::restyle(Colour colour) {
  for (auto& label : m_labels) {
    label.border = false;
    label.colour = colour;
  }
}

void WordListLabels::clear_captions() {
  for (auto& label : m_labels) label.caption.clear();
}

void WordListLabels::fill(const std::vector<std::string>& words, Colour heading_colour) {
  std::size_t k = 0;
  const auto put = [&](std::string caption, bool is_heading) {
    if (k >= m_labels.size()) return;
    m_labels[k].caption = std::move(caption);
    if (is_heading) m_labels[k].colour = heading_colour;
  };
  put(heading(words.empty() ? 0 : words.front().size()), true);
  for (std::size_t j = 0; j < words.size(); ++j) {
    ++k;
    put(words[j], false);
    if (j + 1 < words.size() && words[j + 1].size() > words[j].size()) {
      ++k;
      put(heading(words[j + 1].size()), true);
    }
  }
}

std::optional<std::string> WordListLabels::word_at(int index) const {
  if (index < 0 || index >= kLabelCount) return std::nullopt;
  const std::string& caption = m_labels[static_cast<std::size_t>(index)].caption;
  if (is_heading_or_empty(caption)) return std::nullopt;
  return caption;
}

void WordListLabels::frame(int index) {
  for (auto& label : m_labels) label.border = false;
  m_labels[static_cast<std::size_t>(index)].border = true;
}

void WordListLabels::paint(int index, Colour colour) {
  m_labels[static_cast<std::size_t>(index)].colour = colour;
}

void WordListLabels::show_what_is_left(Colour placed_colour) {
  WordLabel* heading_label = nullptr;
  int left = 0;
  const auto close_heading = [&] {
    if (heading_label != nullptr) heading_label->remaining = std::to_string(left);
  };
  for (auto& label : m_labels) {
    label.struck = false;
    label.remaining.clear();
    if (label.caption.empty()) continue;
    if (label.caption.front() == ' ') {
      close_heading();
      heading_label = &label;
      left = 0;
      continue;
    }
    label.struck = label.colour == placed_colour;
    if (!label.struck) ++left;
  }
  close_heading();
}

}  // namespace gridlark
