// The direction in which a layout box stacks its children.
#pragma once

#include <string_view>

namespace Velmora {

enum class LayoutType { Horizontal = 0, Vertical = 1 };

inline bool EnumFromText(std::string_view text, LayoutType& out) {
  if (text == "Horizontal") out = LayoutType::Horizontal;
  else if (text == "Vertical") out = LayoutType::Vertical;
  else return false;
  return true;
}

}  // namespace Velmora
