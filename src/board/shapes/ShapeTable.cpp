// The shape table.
#include "board/shapes/ShapeTable.h"

#include <sstream>

namespace Velmora::Logic::Iso {
namespace {

// One listed shape. The pair of type and shape is the key and occurs once in the table.
struct Entry {
  PolyominoType type;
  PolyShape shape;
  // Rows are separated by '/', and each '1' is a cell. "10/11" has one cell at y = 0 and two at y
  // = 1, so the text reads upside down compared with the board, where y points north.
  const char* rows;  // "10/11": y = 0 first
};

using T = PolyominoType;
using S = PolyShape;

// The number of '1's in an entry must equal the cell count of its type: Hexomino A, "111/110/100",
// has 3 + 2 + 1 = 6. Nothing checks this when the table is edited. Mirror images need entries of
// their own, as Tetromino J and L have, because turning a piece never mirrors it.
constexpr Entry Table[] = {
    {T::Monomino, S::O, "1"},
    {T::Domino, S::I, "10/10"},
    {T::Tromino, S::I, "1/1/1"}, {T::Tromino, S::L, "10/11"},
    {T::Tetromino, S::I, "1/1/1/1"}, {T::Tetromino, S::J, "01/01/11"}, {T::Tetromino, S::L, "10/10/11"},
    {T::Tetromino, S::O, "11/11"}, {T::Tetromino, S::T, "111/010"}, {T::Tetromino, S::Z, "110/011"},
    {T::Pentomino, S::F, "011/110/010"}, {T::Pentomino, S::I, "1/1/1/1/1"}, {T::Pentomino, S::L, "10/10/10/11"},
    {T::Pentomino, S::N, "1100/0111"}, {T::Pentomino, S::P, "11/11/10"}, {T::Pentomino, S::T, "111/010/010"},
    {T::Pentomino, S::U, "101/111"}, {T::Pentomino, S::V, "100/100/111"}, {T::Pentomino, S::W, "100/110/011"},
    {T::Pentomino, S::X, "010/111/010"}, {T::Pentomino, S::Y, "0010/1111"}, {T::Pentomino, S::Z, "110/010/011"},
    {T::Hexomino, S::A, "111/110/100"}, {T::Hexomino, S::C, "11/10/10/11"}, {T::Hexomino, S::D, "10/11/11/10"},
    {T::Hexomino, S::E, "011/110/011"}, {T::Hexomino, S::HighF, "011/110/010/010"},
    {T::Hexomino, S::LowF, "011/010/110/010"}, {T::Hexomino, S::G, "11/10/11/01"},
    {T::Hexomino, S::H, "100/111/101"}, {T::Hexomino, S::I, "1/1/1/1/1/1"}, {T::Hexomino, S::J, "001/101/111"},
    {T::Hexomino, S::TallT, "111/010/010/010"}, {T::Hexomino, S::K, "010/111/110"},
    {T::Hexomino, S::L, "10/10/10/10/11"}, {T::Hexomino, S::M, "011/010/110/100"},
    {T::Hexomino, S::LongN, "01/11/10/10/10"}, {T::Hexomino, S::ShortN, "01/11/11/10"},
    {T::Hexomino, S::O, "11/11/11"}, {T::Hexomino, S::P, "11/11/10/10"}, {T::Hexomino, S::Q, "110/110/011"},
    {T::Hexomino, S::R, "110/111/100"}, {T::Hexomino, S::S, "10/10/11/01/01"},
    {T::Hexomino, S::ShortZ, "1100/0100/0111"}, {T::Hexomino, S::TallZ, "110/010/010/011"},
    {T::Hexomino, S::ShortT, "1111/0100/0100"}, {T::Hexomino, S::U, "1010/1111"},
    {T::Hexomino, S::V, "1000/1000/1111"}, {T::Hexomino, S::Wa, "1000/1100/0111"},
    {T::Hexomino, S::Wb, "100/110/011/001"}, {T::Hexomino, S::Wc, "100/110/011/010"},
    {T::Hexomino, S::X, "0100/1111/0100"}, {T::Hexomino, S::ItalicX, "010/110/011/010"},
    {T::Hexomino, S::HighY, "01/11/01/01/01"}, {T::Hexomino, S::LowY, "01/01/11/01/01"},
    {T::Hexomino, S::High4, "100/111/010/010"}, {T::Hexomino, S::Low4, "100/100/111/010"},
    {T::Octomino, S::O, "11/11/11/11"}, {T::Octomino, S::V, "011/111/111"},
    {T::Nonomino, S::O, "111/111/111"},
    {T::Decomino, S::O, "11/11/11/11/11"},
    {T::Dodecomino, S::O, "111/111/111/111"},
};

// Cuts the text at each '/', so "10/11" becomes "10" and "11", in the same order, which keeps y =
// 0 first.
std::vector<std::string> Split(const char* rows) {
  std::vector<std::string> out;
  std::stringstream in(rows);
  std::string row;
  while (std::getline(in, row, '/')) out.push_back(row);
  return out;
}

}  // namespace

// Searches the table from the start and builds a new list of rows on each call, so the caller owns
// the result.
std::optional<std::vector<std::string>> ShapeTable::Rows(PolyominoType type, PolyShape shape) {
  // The table lists these two sizes under a single name each, so any name is replaced before the
  // search: Monomino with T still finds "1".
  if (type == T::Monomino) shape = S::O;
  if (type == T::Domino) shape = S::I;
  for (const auto& e : Table)
    if (e.type == type && e.shape == shape) return Split(e.rows);
  // Reached by Septomino with any name and by pairs such as Octomino with I.
  return std::nullopt;
}

// Monomino and Domino appear once each, with O and I, although Rows accepts any name for them.
std::vector<std::pair<PolyominoType, PolyShape>> ShapeTable::ListedPairs() {
  std::vector<std::pair<PolyominoType, PolyShape>> out;
  for (const auto& e : Table) out.emplace_back(e.type, e.shape);
  return out;
}

}  // namespace Velmora::Logic::Iso
