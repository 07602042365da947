// The gesture kinds a developer event trigger can listen for.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::Input {

// Numbers the gesture kinds and pairs them with their names in one compile-time table, which the
// inline conversions read in both directions. A new kind needs an enumerator, a table entry and a
// larger table size than 9.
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
inline constexpr Host::EnumNames<GestureType, 9> GestureTypeNames{{{
    {GestureType::NONE, "NONE"}, {GestureType::TOUCH, "TOUCH"}, {GestureType::TAP, "TAP"},
    {GestureType::MULTI_TAP, "MULTI_TAP"}, {GestureType::LONG_TOUCH, "LONG_TOUCH"}, {GestureType::DRAG, "DRAG"},
    {GestureType::SWIPE, "SWIPE"}, {GestureType::MULTI_TOUCH, "MULTI_TOUCH"},
    {GestureType::MULTI_TOUCH_SWIPE, "MULTI_TOUCH_SWIPE"}}}};
// The argument's value is unused; its type alone selects the table.
constexpr const auto& EnumNamesOf(GestureType) { return GestureTypeNames; }

inline const char* ToText(GestureType type) { return GestureTypeNames.NameOf(type); }
inline bool EnumFromText(std::string_view text, GestureType& out) { return GestureTypeNames.FromText(text, out); }

}  // namespace Velmora::Input
