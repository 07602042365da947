/*
 * Finds the middle of a board piece by averaging its cells in iso space and projecting the mean
 * once. The piece and its cells are read anew on each query, so a moved piece gives a new point.
 */
#include "hintmode/PuzzlePieceHintTarget.h"

#include "board/grid/IsoCell.h"
#include "board/grid/IsoPolyomino.h"
#include "host/iso/IsoProjection.h"
#include "host/objects/GameObject.h"

namespace Velmora::Puzzle::Hints {

void PuzzlePieceHintTarget::Initialize(Logic::Iso::IsoPolyomino* puzzlePiece) {
  _puzzlePiece = Host::Handle<Logic::Iso::IsoPolyomino>(puzzlePiece);
}

Logic::Iso::IsoPolyomino* PuzzlePieceHintTarget::PuzzlePiece() const { return _puzzlePiece.Get(); }

std::string PuzzlePieceHintTarget::Name() const {
  const Logic::Iso::IsoPolyomino* piece = _puzzlePiece.Get();
  return piece ? piece->gameObject()->name : std::string{};
}

Host::Vector3 PuzzlePieceHintTarget::CalculateWorldPos() const {
  const Logic::Iso::IsoPolyomino* piece = _puzzlePiece.Get();
  if (!piece) return {};
  const auto cells = piece->IsoCells();
  // Guards the division below, which would otherwise divide by zero.
  if (cells.empty()) return {};
  // Iso space: the mean of the cells' positions, each lowered to its cell's centre.
  Host::Vector3 sum{};
  // Two cells at iso y 1 and 2 add 0.6 and 1.6; the mean is 1.1, which is 1.5 less 0.4.
  for (const Logic::Iso::IsoCell* cell : cells) sum = sum + cell->IsoPosition() + IsoCellCenterOffset;
  return Host::IsoProjection::IsoToWorld(sum / static_cast<float>(cells.size()));
}

}  // namespace Velmora::Puzzle::Hints
