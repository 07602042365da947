/*
 * Finds the open sides of each cell of a shape and keeps the result per type and shape. Cache
 * builds the shape through the factory and turns it clockwise three times, taking masks before the
 * first turn and after each one. Retrieve only looks up, so it gives null until Cache has run for
 * that pair.
 */
#include "board/drawing/PolyominoSkirtInfoCache.h"

#include "board/grid/IsoPolyomino.h"
#include "board/shapes/PolyominoFactory.h"

namespace Velmora::Logic::Iso {

std::vector<SkirtRegion> PolyominoSkirtInfoCache::ConstructSkirtRegionInfo(const Polyomino& polyomino) {
  std::vector<SkirtRegion> masks;
  for (CellCoord p : polyomino.Points()) {
    // Starts full and loses one side per occupied neighbour: with cells (0,0) and (1,0), the first
    // loses R and the second loses L.
    SkirtRegion mask = SkirtRegion::All;
    if (CellOccupied(polyomino, p + OneUp)) mask = mask & ~SkirtRegion::U;
    if (CellOccupied(polyomino, p + OneRight)) mask = mask & ~SkirtRegion::R;
    if (CellOccupied(polyomino, p + OneDown)) mask = mask & ~SkirtRegion::D;
    if (CellOccupied(polyomino, p + OneLeft)) mask = mask & ~SkirtRegion::L;
    masks.push_back(mask);
  }
  return masks;
}

std::shared_ptr<PolyominoSkirtInfo> PolyominoSkirtInfoCache::ConstructSkirtInfo(PolyominoType type, PolyShape shape) {
  auto info = std::make_shared<PolyominoSkirtInfo>();
  auto polyomino = PolyominoFactory::MakePolyomino(type, shape);
  // The four empty lists still get stored by Cache, so the pair then counts as contained and isn't
  // built again.
  if (!polyomino) return info;
  info->up = ConstructSkirtRegionInfo(*polyomino);
  polyomino->Rotate(RotationDirection::Clockwise);
  info->right = ConstructSkirtRegionInfo(*polyomino);
  polyomino->Rotate(RotationDirection::Clockwise);
  info->down = ConstructSkirtRegionInfo(*polyomino);
  polyomino->Rotate(RotationDirection::Clockwise);
  info->left = ConstructSkirtRegionInfo(*polyomino);
  return info;
}

void PolyominoSkirtInfoCache::Cache(PolyominoType type, PolyShape shape) {
  // Caching a pair again replaces its entry, so don't keep a pointer from an earlier Retrieve
  // across this call.
  _typeToShapeToSkirtInfo[type][shape] = ConstructSkirtInfo(type, shape);
}

void PolyominoSkirtInfoCache::Cache(const IsoPolyomino& piece) { Cache(piece.polyominoType, piece.shape); }

const PolyominoSkirtInfo* PolyominoSkirtInfoCache::Retrieve(PolyominoType type, PolyShape shape) const {
  const auto t = _typeToShapeToSkirtInfo.find(type);
  if (t == _typeToShapeToSkirtInfo.end()) return nullptr;
  const auto s = t->second.find(shape);
  return s == t->second.end() ? nullptr : s->second.get();
}

const PolyominoSkirtInfo* PolyominoSkirtInfoCache::Retrieve(const IsoPolyomino& piece) const {
  return Retrieve(piece.polyominoType, piece.shape);
}

bool PolyominoSkirtInfoCache::Contains(const IsoPolyomino& piece) const { return Retrieve(piece) != nullptr; }

}  // namespace Velmora::Logic::Iso
