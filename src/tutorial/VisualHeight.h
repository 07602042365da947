// How high a tutorial piece cell's graphic stands; a tall cell can hide the short one behind it.
#pragma once

#include <string_view>

namespace Velmora::Tutorial {

enum class VisualHeight { Short = 0, Tall = 1 };

inline const char* ToText(VisualHeight height) { return height == VisualHeight::Tall ? "Tall" : "Short"; }
inline bool EnumFromText(std::string_view text, VisualHeight& out) {
  if (text == "Short") out = VisualHeight::Short;
  else if (text == "Tall") out = VisualHeight::Tall;
  else return false;
  return true;
}

}  // namespace Velmora::Tutorial
