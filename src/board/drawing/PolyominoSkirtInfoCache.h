// The skirt masks of every piece shape met so far, worked out once per type and shape for all four
// facings and then found by two map look-ups.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "board/drawing/PolyominoSkirtInfo.h"
#include "board/shapes/PolyShape.h"
#include "board/shapes/Polyomino.h"
#include "board/shapes/PolyominoType.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;

class PolyominoSkirtInfoCache {
 public:
  static inline const CellCoord OneUp{0, 1}, OneDown{0, -1}, OneRight{1, 0}, OneLeft{-1, 0};

  void Cache(PolyominoType type, PolyShape shape);
  void Cache(const IsoPolyomino& piece);
  const PolyominoSkirtInfo* Retrieve(PolyominoType type, PolyShape shape) const;
  const PolyominoSkirtInfo* Retrieve(const IsoPolyomino& piece) const;
  bool Contains(PolyominoType type, PolyShape shape) const { return Retrieve(type, shape) != nullptr; }
  bool Contains(const IsoPolyomino& piece) const;
  void Clear() { _typeToShapeToSkirtInfo.clear(); }

  static std::shared_ptr<PolyominoSkirtInfo> ConstructSkirtInfo(PolyominoType type, PolyShape shape);
  static std::vector<SkirtRegion> ConstructSkirtRegionInfo(const Polyomino& polyomino);
  static bool CellOccupied(const Polyomino& polyomino, CellCoord point) { return polyomino.Contains(point); }

 private:
  std::map<PolyominoType, std::map<PolyShape, std::shared_ptr<PolyominoSkirtInfo>>> _typeToShapeToSkirtInfo;
};

}  // namespace Velmora::Logic::Iso
