// Shape creation.
#include "board/shapes/PolyominoFactory.h"

#include "board/shapes/SizedPolyomino.h"

namespace Velmora::Logic::Iso {
namespace {

// Checks the table before constructing, because the SizedPolyomino constructor accepts an unlisted
// name and ends up without rows. Tromino with O, for example, returns null here instead of a piece
// without cells.
template <PolyominoType Type>
std::shared_ptr<Polyomino> Make(PolyShape s) {
  // Monomino and Domino skip the look-up since their class replaces whatever name it is given.
  if (Type != PolyominoType::Monomino && Type != PolyominoType::Domino && !ShapeTable::Rows(Type, s)) return nullptr;
  return std::make_shared<SizedPolyomino<Type>>(s);
}

// The result shares ownership with p and refers to the same object; a failed cast gives null.
template <PolyominoType Type>
std::shared_ptr<Polyomino> Cast(const std::shared_ptr<Polyomino>& p) {
  return std::dynamic_pointer_cast<SizedPolyomino<Type>>(p);
}

}  // namespace

// The size is a template argument, so a run-time value needs one case per size. A new size needs a
// case here and in CastIPolyomino, besides its rows in ShapeTable.
std::shared_ptr<Polyomino> PolyominoFactory::MakePolyomino(PolyominoType t, PolyShape s) {
  switch (t) {
    case PolyominoType::Monomino: return Make<PolyominoType::Monomino>(s);
    case PolyominoType::Domino: return Make<PolyominoType::Domino>(s);
    case PolyominoType::Tromino: return Make<PolyominoType::Tromino>(s);
    case PolyominoType::Tetromino: return Make<PolyominoType::Tetromino>(s);
    case PolyominoType::Pentomino: return Make<PolyominoType::Pentomino>(s);
    case PolyominoType::Hexomino: return Make<PolyominoType::Hexomino>(s);
    case PolyominoType::Octomino: return Make<PolyominoType::Octomino>(s);
    case PolyominoType::Nonomino: return Make<PolyominoType::Nonomino>(s);
    case PolyominoType::Decomino: return Make<PolyominoType::Decomino>(s);
    case PolyominoType::Dodecomino: return Make<PolyominoType::Dodecomino>(s);
    // Septomino ends here, as does a number outside the enumeration.
    default: return nullptr;
  }
}

// The reported type chooses the class to test for, and the dynamic cast then confirms it. Another
// subclass of Polyomino that merely reports Tromino would give null.
std::shared_ptr<Polyomino> PolyominoFactory::CastIPolyomino(const std::shared_ptr<Polyomino>& p) {
  // The switch below calls a method on the object, so null has to leave first.
  if (!p) return nullptr;
  switch (p->GetPolyType()) {
    case PolyominoType::Monomino: return Cast<PolyominoType::Monomino>(p);
    case PolyominoType::Domino: return Cast<PolyominoType::Domino>(p);
    case PolyominoType::Tromino: return Cast<PolyominoType::Tromino>(p);
    case PolyominoType::Tetromino: return Cast<PolyominoType::Tetromino>(p);
    case PolyominoType::Pentomino: return Cast<PolyominoType::Pentomino>(p);
    case PolyominoType::Hexomino: return Cast<PolyominoType::Hexomino>(p);
    case PolyominoType::Octomino: return Cast<PolyominoType::Octomino>(p);
    case PolyominoType::Nonomino: return Cast<PolyominoType::Nonomino>(p);
    case PolyominoType::Decomino: return Cast<PolyominoType::Decomino>(p);
    case PolyominoType::Dodecomino: return Cast<PolyominoType::Dodecomino>(p);
    default: return nullptr;
  }
}

}  // namespace Velmora::Logic::Iso
