/*
 * Converts the loop mode to and from its text name; a failed parse returns false and leaves `out`
 * unchanged.
 */
#include "host/tween/LoopType.h"

namespace Host {

namespace {
constexpr const char* LoopNames[] = {"Restart", "Yoyo"};
}  // namespace

const char* ToText(LoopType type) { return LoopNames[type == LoopType::Yoyo ? 1 : 0]; }

bool EnumFromText(std::string_view text, LoopType& out) {
  if (text == "Restart") out = LoopType::Restart;
  else if (text == "Yoyo") out = LoopType::Yoyo;
  else return false;
  return true;
}

}  // namespace Host
