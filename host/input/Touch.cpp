// Names of the touch phases, shared by logs and touch scripts.
#include "host/input/Touch.h"

#include <array>

namespace Host {

namespace {
// Converts touch phases to and from text through one table indexed by the enum's value, so its
// order must match TouchPhase.
constexpr std::array<const char*, 5> PhaseNames = {"began", "moved", "stationary", "ended", "cancelled"};
}

const char* ToText(TouchPhase phase) {
  const auto i = static_cast<std::size_t>(phase);
  return i < PhaseNames.size() ? PhaseNames[i] : "unknown";
}

bool EnumFromText(std::string_view text, TouchPhase& out) {
  for (std::size_t i = 0; i < PhaseNames.size(); ++i) {
    if (text == PhaseNames[i]) {
      out = static_cast<TouchPhase>(i);
      return true;
    }
  }
  // Input may use this spelling as well; ToText writes the table's.
  if (text == "canceled") {
    out = TouchPhase::Canceled;
    return true;
  }
  return false;
}

}  // namespace Host
