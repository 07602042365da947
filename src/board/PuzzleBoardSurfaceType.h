// What a puzzle's board is made of, which decides how pieces sound on it. Kept with the board, below
// the sounds and the story puzzle that both name it.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Puzzle {

enum class PuzzleBoardSurfaceType { HardBoard = 0, SandBoard = 1 };

inline constexpr EnumNames<PuzzleBoardSurfaceType, 2> PuzzleBoardSurfaceTypeNames{
    {{{PuzzleBoardSurfaceType::HardBoard, "HardBoard"}, {PuzzleBoardSurfaceType::SandBoard, "SandBoard"}}}};
inline std::string ToText(PuzzleBoardSurfaceType t) { return PuzzleBoardSurfaceTypeNames.ToText(t); }
inline bool EnumFromText(std::string_view text, PuzzleBoardSurfaceType& out) { return PuzzleBoardSurfaceTypeNames.FromText(text, out); }

}  // namespace Velmora::Puzzle
