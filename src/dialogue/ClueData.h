// A clue's text as a dialogue line carries it. Nothing in the game makes or reads one yet.
#pragma once

#include <string>
#include <utility>

namespace Velmora::ClueDialogue {

class ClueData {
 public:
  explicit ClueData(std::string content) : content(std::move(content)) {}

  std::string content;
};

}  // namespace Velmora::ClueDialogue
