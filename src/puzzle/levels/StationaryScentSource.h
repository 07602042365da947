// A scent source fixed in the scene (grid position, facing, sprite all authored). It registers in
// InstancesTracker<IScentSource> when it wakes and leaves it when disabled, and does not come back
// when enabled again: a source whose object is switched off stays out of matching for the scene.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/sprites/Sprite.h"
#include "puzzle/levels/IScentSource.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class StationaryScentSource : public Host::Component, public IScentSource {
 public:
  ScentType type = ScentType::Corlin;
  ScentLocationType locationType = ScentLocationType::Stand;
  Host::Vector2 position;
  Direction direction = Direction::NONE;
  Host::Handle<Host::Sprite> sprite;

  static void Describe(Host::ComponentSchema<StationaryScentSource>& s);

  ScentType Type() const override { return type; }
  ScentLocationType LocationType() const override { return locationType; }
  Host::Vector2 Position() const override { return position; }
  Direction GetDirection() const override { return direction; }
  Host::Sprite* Sprite() const override { return sprite.Get(); }
  Logic::Iso::PuzzlePiecePolyomino* PuzzlePiece() const override { return nullptr; }
  void ResetSprites() override;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
