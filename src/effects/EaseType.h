// The easing curves of the hand-made transform effects, by number as scene data stores them.
#pragma once

#include <string_view>

namespace Velmora {

enum class EaseType {
  Linear = 0,
  EaseInQuad = 1, EaseOutQuad = 2, EaseInOutQuad = 3,
  EaseInCubic = 4, EaseOutCubic = 5, EaseInOutCubic = 6,
  EaseInQuart = 7, EaseOutQuart = 8, EaseInOutQuart = 9,
  EaseInQuint = 10, EaseOutQuint = 11, EaseInOutQuint = 12,
  EaseInSine = 13, EaseOutSine = 14, EaseInOutSine = 15,
  EaseInExpo = 16, EaseOutExpo = 17, EaseInOutExpo = 18,
  EaseInCirc = 19, EaseOutCirc = 20, EaseInOutCirc = 21,
};

const char* ToText(EaseType ease);
bool EnumFromText(std::string_view text, EaseType& out);

}  // namespace Velmora
