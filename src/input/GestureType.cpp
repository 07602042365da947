// Names of the gesture kinds, for logs and scene data.
#include "input/GestureType.h"

#include <array>

namespace Velmora::Input {

namespace {
// Converts kinds to names and back by array position, so the order here must match the enum's
// values: index 4 is LONG_TOUCH.
constexpr std::array<const char*, 9> Names = {"NONE", "TOUCH", "TAP",         "MULTI_TAP",        "LONG_TOUCH",
                                              "DRAG", "SWIPE", "MULTI_TOUCH", "MULTI_TOUCH_SWIPE"};
}

const char* ToText(GestureType type) {
  // A negative value becomes a huge index here and also yields NONE.
  const auto i = static_cast<std::size_t>(type);
  return i < Names.size() ? Names[i] : "NONE";
}

bool EnumFromText(std::string_view text, GestureType& out) {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (text == Names[i]) {
      out = static_cast<GestureType>(i);
      return true;
    }
  }
  // On no match, out keeps its old value.
  return false;
}

}  // namespace Velmora::Input
