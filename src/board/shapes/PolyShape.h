// The letter-like name of a shape within its size; one enumeration serves every size.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

// Only A has a written number; the rest count up from it, so C is 1 and Low4 is 40. Inserting a
// name in the middle shifts all later values. A name means something only together with a size: F
// is listed for Pentomino, while Hexomino lists HighF and LowF instead.
enum class PolyShape {
  A = 0, C, D, E, F, HighF, LowF, G, H, I, J, K, L, M, N, LongN, ShortN, O, P, Q, R, S, T, TallT, ShortT,
  U, V, W, Wa, Wb, Wc, X, ItalicX, Y, HighY, LowY, Z, ShortZ, TallZ, High4, Low4
};

// The count 41 covers A = 0 to Low4 = 40, so a new shape name needs an entry here and a larger
// count.
inline constexpr EnumNames<PolyShape, 41> PolyShapeNames{{{
    {PolyShape::A, "A"}, {PolyShape::C, "C"}, {PolyShape::D, "D"}, {PolyShape::E, "E"}, {PolyShape::F, "F"},
    {PolyShape::HighF, "HighF"}, {PolyShape::LowF, "LowF"}, {PolyShape::G, "G"}, {PolyShape::H, "H"},
    {PolyShape::I, "I"}, {PolyShape::J, "J"}, {PolyShape::K, "K"}, {PolyShape::L, "L"}, {PolyShape::M, "M"},
    {PolyShape::N, "N"}, {PolyShape::LongN, "LongN"}, {PolyShape::ShortN, "ShortN"}, {PolyShape::O, "O"},
    {PolyShape::P, "P"}, {PolyShape::Q, "Q"}, {PolyShape::R, "R"}, {PolyShape::S, "S"}, {PolyShape::T, "T"},
    {PolyShape::TallT, "TallT"}, {PolyShape::ShortT, "ShortT"}, {PolyShape::U, "U"}, {PolyShape::V, "V"},
    {PolyShape::W, "W"}, {PolyShape::Wa, "Wa"}, {PolyShape::Wb, "Wb"}, {PolyShape::Wc, "Wc"},
    {PolyShape::X, "X"}, {PolyShape::ItalicX, "ItalicX"}, {PolyShape::Y, "Y"}, {PolyShape::HighY, "HighY"},
    {PolyShape::LowY, "LowY"}, {PolyShape::Z, "Z"}, {PolyShape::ShortZ, "ShortZ"}, {PolyShape::TallZ, "TallZ"},
    {PolyShape::High4, "High4"}, {PolyShape::Low4, "Low4"}}}};
// The argument's value is ignored; its type alone selects this overload and so the table.
constexpr const auto& EnumNamesOf(PolyShape) { return PolyShapeNames; }

inline std::string ToText(PolyShape s) { return PolyShapeNames.ToText(s); }
inline bool EnumFromText(std::string_view text, PolyShape& out) { return PolyShapeNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso
