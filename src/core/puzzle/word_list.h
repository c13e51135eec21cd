#pragma once
// A word list of one length, and where a generation gets its lists from.

#include <string>
#include <vector>

namespace gridlark {

class WordIndex;

// The words of one length, in file order. Texts are Windows-1252.
using WordList = std::vector<std::string>;

// Hands out the word list of each length in the current language.
class WordSource {
 public:
  virtual ~WordSource() = default;
  // The words of the length; nullptr (or an empty list) when there are none, which simply
  // makes every attempt of that length fail. The list stays valid until the source is asked
  // for the same length again or destroyed.
  virtual const WordList* word_list(int length) = 0;

  // The index of the list the last word_list(length) handed out, to find fitting words
  // without reading the whole list; nullptr when the source keeps no index, and then the
  // list is read word by word. Never asks for the list again.
  virtual const WordIndex* word_index(int /*length*/) { return nullptr; }
};

}  // namespace gridlark
