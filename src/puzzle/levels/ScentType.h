// The scents of puzzle 3-1 and where a scent marker sits. The first four scents are those of four
// story characters. Matching is done within one location type.
#pragma once

#include <string>
#include <string_view>

#include "board/shapes/EnumNames.h"

namespace Velmora::Puzzle {

// Defines the scent and location enums, each with a compile-time table that pairs its values with
// their names. Conversions in both directions go through that one table, so text and values cannot
// drift apart. The helper functions have the same names for both enums, and the argument's type
// decides which table is used.
enum class ScentType { Corlin = 0, Demaro = 1, Yusko = 2, Tavri = 3, Coffee = 4, Fish = 5, Trash = 6, Wood = 7 };

// A new scent needs a row here and a higher count than 8.
inline constexpr EnumNames<ScentType, 8> ScentTypeNames{{{{ScentType::Corlin, "Corlin"},
                                                          {ScentType::Demaro, "Demaro"},
                                                          {ScentType::Yusko, "Yusko"},
                                                          {ScentType::Tavri, "Tavri"},
                                                          {ScentType::Coffee, "Coffee"},
                                                          {ScentType::Fish, "Fish"},
                                                          {ScentType::Trash, "Trash"},
                                                          {ScentType::Wood, "Wood"}}}};
// The argument's value is ignored; only its type matters, to select the overload.
constexpr const auto& EnumNamesOf(ScentType) { return ScentTypeNames; }
inline std::string ToText(ScentType t) { return ScentTypeNames.ToText(t); }
inline bool EnumFromText(std::string_view text, ScentType& out) { return ScentTypeNames.FromText(text, out); }

// PuzzlePieceScent treats Floor differently: its alpha goes from 0.8 unmatched to 1 matched, while
// Stand and Lean go from 1 to 0.
enum class ScentLocationType { Stand = 0, Lean = 1, Floor = 2 };

inline constexpr EnumNames<ScentLocationType, 3> ScentLocationTypeNames{
    {{{ScentLocationType::Stand, "Stand"}, {ScentLocationType::Lean, "Lean"}, {ScentLocationType::Floor, "Floor"}}}};
constexpr const auto& EnumNamesOf(ScentLocationType) { return ScentLocationTypeNames; }
inline std::string ToText(ScentLocationType t) { return ScentLocationTypeNames.ToText(t); }
inline bool EnumFromText(std::string_view text, ScentLocationType& out) { return ScentLocationTypeNames.FromText(text, out); }

}  // namespace Velmora::Puzzle
