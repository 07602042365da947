// The fixed table of every shape the game knows, as bit rows listed from y = 0 upward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/shapes/PolyShape.h"
#include "board/shapes/PolyominoType.h"

namespace Velmora::Logic::Iso {

class ShapeTable {
 public:
  // The rows of a listed (type, shape) pair; nothing for a pair the table does not list. Monomino and
  // Domino have one shape each and ignore the name.
  static std::optional<std::vector<std::string>> Rows(PolyominoType type, PolyShape shape);
  // Every listed pair, in table order (for tests and tools).
  static std::vector<std::pair<PolyominoType, PolyShape>> ListedPairs();
};

}  // namespace Velmora::Logic::Iso
