// The scent feedback of puzzle 3-1. After every board change, every change of the selected piece and
// every Start of the puzzle engine it gathers the placed tags and the active sources by location type,
// pairs each tag with the source in the cell it faces that faces back (earlier tags first, one source
// per tag), and shows the result: a match shows the source's matched image and hides a standing or
// leaning tag; a clash (another scent) and a missing source flash the tag, a clash and a blocked source
// (unclaimed, facing a cell a placed piece covers) flash the source, in opposite phase, 0.5 s each.
// Feedback only: it never blocks a move nor decides the solve.
//
// Positions are grid coordinates (x, y); every opacity change keeps the sprite's red, green and blue.
// Idle until Init(); the three listeners are removed when the component is destroyed.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/grid/IISoGridAction.h"
#include "framework/Direction.h"
#include "framework/GameState.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "puzzle/levels/ScentSpriteConfig.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Puzzle {

class IScentSource;
class IScentTag;

class Puzzle3_1ScentController : public Host::Component {
 public:
  static constexpr float FlashingEffectTime = 0.5f;

  std::vector<ScentSpriteConfig> scentSpriteConfigs;

  static void Describe(Host::ComponentSchema<Puzzle3_1ScentController>& s);

  // The cell a marker at `point` facing `dir` faces; the point itself for any facing but the four.
  static Host::Vector2 GetMatchingPosition(Host::Vector2 point, Direction dir);
  // The facing a source needs to face back at a tag facing `dir`.
  static Direction GetMatchingDirection(Direction dir);

  void Init();
  void UpdateScentTagsAndSources() { Refresh(); }
  void OnIsoGridAction(Logic::Iso::IsoPolyomino*, Logic::Iso::IISoGridAction) { Refresh(); }
  void OnPersistentTargetChanged(Logic::Iso::IsoPolyomino*) { Refresh(); }
  void OnGameStateEvent(GameState state);

  void OnDestroy() override;

  // After the last check.
  const std::vector<IScentTag*>& FlashingTags() const { return flashingTags; }
  const std::vector<IScentSource*>& FlashingSources() const { return flashingSources; }

 private:
  void Refresh();
  void GetActiveTagsAndSources();
  void CheckForMismatches();
  void CheckGroup(std::vector<IScentTag*>& tags, std::vector<IScentSource*>& sources);
  IScentSource* GetSourceMatching(Host::Vector2 position, Direction direction, ScentLocationType locationType) const;
  // False, with one error per source, when no entry fits the source: its image is then kept.
  bool TryGetSourceSpriteFor(IScentSource* source, bool match, std::string& spriteName);
  void ShowSourceImage(IScentSource* source, bool match);
  bool IsBlocked(IScentSource* source);
  void HandleMatch(IScentTag* tag, IScentSource* source);
  void HandleTagAndSourceClashing(IScentTag* tag, IScentSource* source);
  void HandleTagMissingMatch(IScentTag* tag);
  Host::Routine FlashSprites();

  // Kept as handles: a piece destroyed later reads empty.
  std::optional<std::vector<Host::Handle<Logic::Iso::IsoPolyomino>>> puzzlePieces;
  std::vector<IScentTag*> activeLeanTags, activeStandTags, activeFloorTags;
  std::vector<IScentSource*> activeLeanSources, activeStandSources, activeFloorSources;
  std::vector<IScentTag*> flashingTags;
  std::vector<IScentSource*> flashingSources;
  Host::RoutineHandle flashRoutine_;
  std::set<const IScentSource*> reportedWithoutSprite_;
  bool listening_ = false;
};

}  // namespace Velmora::Puzzle
