// The size of a polyomino shape, from one cell (Monomino) to twelve (Dodecomino); Septomino has no shapes.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

// The number is not a cell count. It is one less than the count up to Decomino (9 for ten cells),
// but Dodecomino is 10 for twelve cells. Septomino holds number 6 although it has no shapes.
enum class PolyominoType {
  Monomino = 0, Domino = 1, Tromino = 2, Tetromino = 3, Pentomino = 4, Hexomino = 5,
  Septomino = 6, Octomino = 7, Nonomino = 8, Decomino = 9, Dodecomino = 10
};

// The 11 entries include Septomino, so having a name here does not mean that the factory can build
// the size.
inline constexpr EnumNames<PolyominoType, 11> PolyominoTypeNames{{{
    {PolyominoType::Monomino, "Monomino"}, {PolyominoType::Domino, "Domino"}, {PolyominoType::Tromino, "Tromino"},
    {PolyominoType::Tetromino, "Tetromino"}, {PolyominoType::Pentomino, "Pentomino"},
    {PolyominoType::Hexomino, "Hexomino"}, {PolyominoType::Septomino, "Septomino"},
    {PolyominoType::Octomino, "Octomino"}, {PolyominoType::Nonomino, "Nonomino"},
    {PolyominoType::Decomino, "Decomino"}, {PolyominoType::Dodecomino, "Dodecomino"}}}};
constexpr const auto& EnumNamesOf(PolyominoType) { return PolyominoTypeNames; }

inline std::string ToText(PolyominoType t) { return PolyominoTypeNames.ToText(t); }
inline bool EnumFromText(std::string_view text, PolyominoType& out) { return PolyominoTypeNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso
