// A scent marker on a puzzle piece: a tag (isSource false) or a source (true), never both. Its
// position and sprite follow the piece's root cell and orientation (one scentConfigs entry per
// orientation, UP 0, RIGHT 1, DOWN 2, LEFT 3); its facing is authored for the piece's UP orientation
// and turns with the piece: RIGHT on a piece turned to DOWN faces LEFT.
//
// Registers in InstancesTracker<IScentSource> or <IScentTag> from wake to destruction.
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "puzzle/levels/IScentSource.h"
#include "puzzle/levels/IScentTag.h"
#include "puzzle/levels/ScentConfig.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class PuzzlePieceScent : public Host::Component, public IScentTag, public IScentSource {
 public:
  bool isSource = false;
  ScentType type = ScentType::Corlin;
  ScentLocationType locationType = ScentLocationType::Stand;
  Direction defaultDirection = Direction::NONE;
  std::vector<ScentConfig> scentConfigs;

  static void Describe(Host::ComponentSchema<PuzzlePieceScent>& s);

  ScentType Type() const override { return type; }
  ScentLocationType LocationType() const override { return locationType; }
  Host::Vector2 Position() const override;
  Direction GetDirection() const override;
  Host::Sprite* Sprite() const override;
  Logic::Iso::PuzzlePiecePolyomino* PuzzlePiece() const override;
  void ResetSprites() override;
  float UnmatchedAlpha() const override { return locationType == ScentLocationType::Floor ? 0.8f : 1.0f; }
  float MatchedAlpha() const override { return locationType == ScentLocationType::Floor ? 1.0f : 0.0f; }

  void Awake() override;
  void OnDestroy() override;

 private:
  // The entry of the piece's present orientation; null when authoring left it out.
  const ScentConfig* CurrentConfig() const;
  Direction PieceDirection() const;

  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
