// Shape operations.
#include "board/shapes/Polyomino.h"

#include "host/core/Log.h"
#include "board/shapes/PolyominoFactory.h"

namespace Velmora::Logic::Iso {

// GetExplicitShape is virtual and pure in this class, so this must run from the size class's
// constructor, not from the base's.
void Polyomino::InitFromTable() { InitTightShape(Host::ExplicitShape::FromRows(GetExplicitShape())); }

// Replaces cells and root together, so that the root stays the first cell after every move or
// turn.
void Polyomino::InitTightShape(Host::ExplicitShape looseShape) {
  shape_ = std::move(looseShape);
  // An empty shape has no first cell to read, so its root falls back to the default coordinate.
  root_ = shape_.IsEmpty() ? CellCoord{} : shape_.Points().front();
}

void Polyomino::Translate(CellCoord n) { InitTightShape(shape_.Translated(n)); }

void Polyomino::Rotate(RotationDirection direction) {
  if (shape_.IsEmpty()) return;
  // Taken before the turn, since the mapping swings the cells about the origin. Cells (0,0),
  // (0,1), (1,1) turned clockwise become (0,0), (1,0), (1,-1); the minimum corner moves from (0,0)
  // to (0,-1), so the shift is (0,1) and the result is (0,1), (1,1), (1,0). The root is now (1,0),
  // a different cell of the piece.
  const CellCoord corner = shape_.Bounds().min;
  // Clockwise: (x, y) -> (y, -x); counter-clockwise: (x, y) -> (-y, x). Given as images of the unit steps.
  Host::ExplicitShape turned = direction == RotationDirection::Clockwise ? shape_.Mapped({0, -1}, {1, 0})
                                                                          : shape_.Mapped({0, 1}, {-1, 0});
  const CellCoord shift = corner - turned.Bounds().min;
  InitTightShape(turned.Translated(shift));
}

// The factory picks the right size class but builds the shape as the table has it, so cells and
// root are then overwritten to carry over earlier moves and turns. An unlisted pair gives null,
// which the other clone methods pass on.
std::shared_ptr<Polyomino> Polyomino::Clone() const {
  auto copy = PolyominoFactory::MakePolyomino(GetPolyType(), GetPolyShape());
  if (!copy) return nullptr;
  copy->shape_ = shape_;
  copy->root_ = root_;
  return copy;
}

std::shared_ptr<Polyomino> Polyomino::RotateClone(RotationDirection direction) const {
  auto copy = Clone();
  if (copy) copy->Rotate(direction);
  return copy;
}

std::shared_ptr<Polyomino> Polyomino::TranslateClone(CellCoord n) const {
  auto copy = Clone();
  if (copy) copy->Translate(n);
  return copy;
}

std::shared_ptr<Polyomino> Polyomino::GetCanonicalClone() const {
  auto copy = Clone();
  if (copy) copy->ToCanonicalPosition();
  return copy;
}

void Polyomino::Print(const std::string& message) const {
  for (const auto& p : Points()) Host::Log::Info(message + ": " + p.ToString());
}

}  // namespace Velmora::Logic::Iso
