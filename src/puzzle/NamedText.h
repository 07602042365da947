// An alternative wording of a clue, picked by name from the dialogue data.
#pragma once

#include <string>

namespace Velmora::Puzzle {

struct NamedText {
  std::string name;  // the key the dialogue data switches by
  std::string text;
};

}  // namespace Velmora::Puzzle
