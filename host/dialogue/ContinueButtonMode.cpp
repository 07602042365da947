/*
 * Converts the continue mode to text and back.
 */
#include "host/dialogue/ContinueButtonMode.h"

namespace Host {

const char* ToText(ContinueButtonMode mode) { return mode == ContinueButtonMode::Always ? "Always" : "Never"; }

// Matching is exact and case-sensitive; on any other text out keeps its value.
bool EnumFromText(std::string_view text, ContinueButtonMode& out) {
  if (text == "Never") out = ContinueButtonMode::Never;
  else if (text == "Always") out = ContinueButtonMode::Always;
  else return false;
  return true;
}

}  // namespace Host
