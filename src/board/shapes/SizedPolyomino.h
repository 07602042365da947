// The size classes of Polyomino: one per PolyominoType, each reading its own rows of the shape table.
#pragma once

#include "board/shapes/Polyomino.h"
#include "board/shapes/ShapeTable.h"

namespace Velmora::Logic::Iso {

template <PolyominoType Type>
class SizedPolyomino final : public Polyomino {
 public:
  explicit SizedPolyomino(PolyShape shape) : Polyomino(Normalised(shape)) { InitFromTable(); }
  // Monomino means O and Domino means I; the other sizes build no cells without a name.
  SizedPolyomino() : Polyomino(Normalised(PolyShape::A)), named_(Type == PolyominoType::Monomino || Type == PolyominoType::Domino) {
    InitFromTable();
  }

  PolyominoType GetPolyType() const override { return Type; }
  std::vector<std::string> GetExplicitShape() const override {
    if (!named_) return {};
    auto rows = ShapeTable::Rows(Type, GetPolyShape());
    return rows ? *rows : std::vector<std::string>{};
  }

 private:
  static PolyShape Normalised(PolyShape s) {
    if constexpr (Type == PolyominoType::Monomino) return PolyShape::O;
    if constexpr (Type == PolyominoType::Domino) return PolyShape::I;
    return s;
  }
  bool named_ = true;
};

using Monomino = SizedPolyomino<PolyominoType::Monomino>;
using Domino = SizedPolyomino<PolyominoType::Domino>;
using Tromino = SizedPolyomino<PolyominoType::Tromino>;
using Tetromino = SizedPolyomino<PolyominoType::Tetromino>;
using Pentomino = SizedPolyomino<PolyominoType::Pentomino>;
using Hexomino = SizedPolyomino<PolyominoType::Hexomino>;
using Octomino = SizedPolyomino<PolyominoType::Octomino>;
using Nonomino = SizedPolyomino<PolyominoType::Nonomino>;
using Decomino = SizedPolyomino<PolyominoType::Decomino>;
using Dodecomino = SizedPolyomino<PolyominoType::Dodecomino>;

}  // namespace Velmora::Logic::Iso
