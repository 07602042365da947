// A guard flag of puzzle 5-2: a board cell that may hide a guard (hasGuard, the truth) and carries
// the player's mark. Neutral shows nothing; Guard and Clear show the object's sprite with the frame
// of that name (and its mesh renderer, when it has one). Writing FlagState broadcasts
// IGuardFlagSet(this), every write, even of the same mark; a completed tap sends
// ISelectGuardFlag(this). Listed in InstancesTracker<GuardFlag> from wake to destruction; every
// flag hears IEnableGuardFlagTap and IDisableGuardFlagTap.
#pragma once

#include "persistence/GuardFlagState.h"
#include "puzzle/levels/GuardBoardCell.h"
#include "puzzle/levels/IFlag.h"

namespace Velmora::Puzzle {

class GuardFlag : public GuardBoardCell, public IFlag {
 public:
  static void Describe(Host::ComponentSchema<GuardFlag>& s);

  static constexpr float HighlightDuration = 0.5f;
  static constexpr float ScaleFactor = 1.1f;
  static constexpr const char* GuardSpriteName = "Guard";
  static constexpr const char* ClearSpriteName = "Clear";

  bool hasGuard = false;

  int CellPosAsId() const override { return GuardBoardCell::CellPosAsId(); }
  Host::GridPoint2 GridCellPos() const override { return GuardBoardCell::GridCellPos(); }
  Host::Vector3 IsoPosition() const override { return GuardBoardCell::IsoPosition(); }
  bool DisplayCorrectness() const override { return displayCorrectness_; }
  void SetDisplayCorrectness(bool display) override { displayCorrectness_ = display; }
  // A Neutral mark is never right.
  bool CorrectlyFlagged() const override;

  GuardFlagState FlagState() const { return flagState_; }
  void SetFlagState(GuardFlagState state);
  // For marks restored from the save: no broadcast, so no save and no win test.
  void SetFlagStateWithoutBroadcast(GuardFlagState state);
  void UpdateSprite();
  // An endless yoyo of the scale to 1.1, 0.5 s each way; a running one ends first.
  void Highlight();
  void Unhighlight();

  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnTapped() override;

 private:
  GuardFlagState flagState_ = GuardFlagState::Neutral;
  bool displayCorrectness_ = false;
  bool listening_ = false;
};

}  // namespace Velmora::Puzzle
