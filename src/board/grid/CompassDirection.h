// Which back wall a wall grid hangs on.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

enum class CompassDirection { North = 0, South = 1, East = 2, West = 3 };

// The 4 is the number of entries listed, so a new direction changes both.
inline constexpr EnumNames<CompassDirection, 4> CompassDirectionNames{{{{CompassDirection::North, "North"},
    {CompassDirection::South, "South"}, {CompassDirection::East, "East"}, {CompassDirection::West, "West"}}}};
// The argument's value is unused; its type alone picks this overload, which lets generic code
// reach the name table from any CompassDirection value.
constexpr const auto& EnumNamesOf(CompassDirection) { return CompassDirectionNames; }
inline std::string ToText(CompassDirection d) { return CompassDirectionNames.ToText(d); }
inline bool EnumFromText(std::string_view text, CompassDirection& out) { return CompassDirectionNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso
