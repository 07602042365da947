// The look of a story puzzle's piece shelf.
#pragma once

#include "host/math/Color.h"

namespace Velmora::Puzzle {

struct ShelfConfig {
  Host::Color textColor{0, 0, 0, 1};  // the piece names in the shelf cells
  bool useShelfSortOrder = false;     // sort by the pieces' own shelf sort order
};

}  // namespace Velmora::Puzzle
