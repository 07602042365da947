// The two looks of the HUD's pointer arrow.
#pragma once

#include <string_view>

namespace Velmora::UI {

enum class ArrowType { Red = 0, White = 1 };

inline const char* ToText(ArrowType type) { return type == ArrowType::White ? "White" : "Red"; }
inline bool EnumFromText(std::string_view text, ArrowType& out) {
  if (text == "Red") out = ArrowType::Red;
  else if (text == "White") out = ArrowType::White;
  else return false;
  return true;
}

}  // namespace Velmora::UI
