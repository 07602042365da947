/*
 * Caches the sibling iso transform and sprite on waking, and records through Initialize which
 * region of which cell this sprite stands for. The two steps write separate fields, so neither
 * needs the other to have run first.
 */
#include "board/drawing/PuzzlePieceSkirtSprite.h"

#include "board/grid/IsoCell.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PuzzlePieceSkirtSprite)

namespace Velmora::Logic::Iso {

void PuzzlePieceSkirtSprite::Awake() {
  isoTransform_ = Host::Handle<Host::IsoTransform>(GetComponent<Host::IsoTransform>());
  sprite_ = Host::Handle<Host::Sprite>(GetComponent<Host::Sprite>());
}

void PuzzlePieceSkirtSprite::Initialize(SkirtRegion region, IsoCell* targetCell, int cellIndex) {
  Region = region;
  TargetCell = Host::Handle<IsoCell>(targetCell);
  CellIndex = cellIndex;
}

}  // namespace Velmora::Logic::Iso
