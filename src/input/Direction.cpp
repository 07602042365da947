// Names of the directions, shared by logs and authored data.
#include "input/Direction.h"

#include <array>

namespace Velmora {

namespace {
// Must stay in the order of the Direction enumerators, because both functions convert by index: 2
// is UP.
constexpr std::array<const char*, 10> Names = {"NONE", "ANY",     "UP",       "RIGHT",     "DOWN",
                                               "LEFT", "UP_LEFT", "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT"};
}

const char* ToText(Direction direction) {
  const auto i = static_cast<std::size_t>(direction);
  return i < Names.size() ? Names[i] : "NONE";
}

// Matching is exact, including case; an unknown name returns false and leaves out unchanged.
bool EnumFromText(std::string_view text, Direction& out) {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (text == Names[i]) {
      out = static_cast<Direction>(i);
      return true;
    }
  }
  return false;
}

}  // namespace Velmora
