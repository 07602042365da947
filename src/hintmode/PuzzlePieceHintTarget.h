// A hint target for one board piece: named after the piece's object, at the centre of the piece's
// cells lowered by 0.4 in iso height, converted to world space on every call. Pooled by the hint
// mode, so it is made empty and bound with Initialize.
#pragma once

#include "hints/IEnvironmentHintTarget.h"
#include "host/objects/Handle.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Puzzle::Hints {

class PuzzlePieceHintTarget : public IEnvironmentHintTarget {
 public:
  static constexpr Host::Vector3 IsoCellCenterOffset{0, -0.4f, 0};

  void Initialize(Logic::Iso::IsoPolyomino* puzzlePiece);
  // Null once the piece is gone (or before Initialize).
  Logic::Iso::IsoPolyomino* PuzzlePiece() const;

  // Empty without a piece.
  std::string Name() const override;
  // The world origin without a piece or without cells.
  Host::Vector3 CalculateWorldPos() const override;

 private:
  Host::Handle<Logic::Iso::IsoPolyomino> _puzzlePiece;
};

}  // namespace Velmora::Puzzle::Hints
