// The gesture kinds a developer event trigger can listen for.
#pragma once

#include <string_view>

namespace Velmora::Input {

enum class GestureType {
  NONE = 0,
  TOUCH = 1,
  TAP = 2,
  MULTI_TAP = 3,
  LONG_TOUCH = 4,
  DRAG = 5,
  SWIPE = 6,
  MULTI_TOUCH = 7,
  MULTI_TOUCH_SWIPE = 8
};

const char* ToText(GestureType type);
bool EnumFromText(std::string_view text, GestureType& out);

}  // namespace Velmora::Input
