// A quarter turn's sense; with y pointing north, Clockwise turns a cell north of the origin to the east.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

enum class RotationDirection { Clockwise = 0, CounterClockwise = 1 };

inline constexpr EnumNames<RotationDirection, 2> RotationDirectionNames{
    {{{RotationDirection::Clockwise, "Clockwise"}, {RotationDirection::CounterClockwise, "CounterClockwise"}}}};

inline std::string ToText(RotationDirection d) { return RotationDirectionNames.ToText(d); }
inline bool EnumFromText(std::string_view text, RotationDirection& out) { return RotationDirectionNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso
