// The placement skirt: a ring of gradient sprites on the floor round the outline of the lifted (or
// the selected) piece, coloured valid or invalid for the whole piece or cell by cell, flashing when
// an action is refused. It hears the board only through bus broadcasts.
//
// Sprites come from a pool filled in advance under spritePoolParent; a drag step creates nothing,
// it only moves and recolours the lent sprites. The outline of a shape is worked out once per type
// and shape, for all four facings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/drawing/PolyominoSkirtInfoCache.h"
#include "board/drawing/PuzzlePieceSkirtSprite.h"
#include "board/drawing/SkirtRegion.h"
#include "board/drawing/SkirtRegionInfo.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/ChildComponentPool.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {

class IsoCell;
class IsoPolyomino;

class PuzzlePieceSkirtController : public Host::Component {
 public:
  static constexpr const char* EdgeSpriteName = "Gradient-Edge";
  static constexpr const char* HorizontalCornerSpriteName = "Gradient-HorzCorner";
  static constexpr const char* VerticalCornerSpriteName = "Gradient-VertCorner";
  static constexpr float InvalidHighlightDuration = 0.5f;
  static constexpr float InvalidHighlightAlpha = 1.0f;
  static constexpr int InvalidHighlightLoops = 2;

  static void Describe(Host::ComponentSchema<PuzzlePieceSkirtController>& s);
  static const std::map<SkirtRegion, SkirtRegionInfo>& RegionToInfo();

  Host::Handle<Host::GameObject> spritePoolParent;
  int skirtSpritePoolSize = 18;
  SkirtTarget targetTypeToTrack = SkirtTarget::ActiveObject;
  bool validateEachCell = false;

  void Awake() override;
  void OnDestroy() override;

  // The lent sprites, in the order they were lent.
  std::vector<PuzzlePieceSkirtSprite*> LiveSprites() const;
  IsoPolyomino* Target() const { return _targetPuzzlePiece.Get(); }
  // The developer report of which regions each cell of the target shows (logged as a warning).
  void PrintResult(const std::vector<SkirtRegion>& regionsToDisplayPerCell) const;

  void OnActiveObjectChanged(IsoPolyomino* piece);
  void OnPersistentTargetChanged(IsoPolyomino* piece);
  void OnGridAction(IsoPolyomino* piece, IISoGridAction action);
  void HighlightForInvalidPlacement();

 private:
  void SetTarget(IsoPolyomino* piece);
  void ConstructSkirt();
  void CreateSkirtSprite(SkirtRegion region, IsoCell* cell, int cellIndex);
  void UpdateSkirtPositions();
  void UpdateSkirtColors();
  void UnhighlightForInvalidPlacement();

  Host::Handle<IsoPolyomino> _targetPuzzlePiece;
  std::unique_ptr<ChildComponentPool<PuzzlePieceSkirtSprite>> _skirtSpritePool;
  PolyominoSkirtInfoCache _skirtInfoCache;
};

}  // namespace Velmora::Logic::Iso
