// One clue of a story puzzle's clue panel.
#pragma once

#include <string>
#include <vector>

#include "puzzle/NamedText.h"

namespace Velmora::Puzzle {

struct Clue {
  std::string text;
  std::vector<NamedText> alternateText;
  // Names of the board pieces highlighted while this clue is the current one.
  std::vector<std::string> gamePiecesToHighlight;
};

}  // namespace Velmora::Puzzle
