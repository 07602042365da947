// One gradient sprite of the placement skirt: which region of which piece cell it draws.
#pragma once

#include "board/drawing/SkirtRegion.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/sprites/Sprite.h"

namespace Host {
class IsoTransform;
class Sprite;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IsoCell;

class PuzzlePieceSkirtSprite : public Host::Component {
 public:
  void Awake() override;
  void Initialize(SkirtRegion region, IsoCell* targetCell, int cellIndex);

  Host::IsoTransform* IsoTransform() const { return isoTransform_.Get(); }
  Host::Sprite* Sprite() const { return sprite_.Get(); }
  SkirtRegion Region = SkirtRegion::None;
  Host::Handle<IsoCell> TargetCell;
  int CellIndex = 0;

 private:
  Host::Handle<Host::IsoTransform> isoTransform_;
  Host::Handle<Host::Sprite> sprite_;
};

}  // namespace Velmora::Logic::Iso
