// The callout next to the selected piece with its Remove, Rotate, Stack and Unstack buttons: shown
// and hidden by the movement controller, buttons enabled from the piece's permissions and the current
// placement test, a pressed button performed through the board controller's player actions, the dock
// tinted by the piece's correctness while the piece's answer is checked, a red flash when an action is
// refused, and the buttons switched and pulsed by sequencer commands.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/CalloutController.h"
#include "board/play/CalloutEventType.h"
#include "host/math/Color.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/ui/Image.h"

namespace Velmora::Logic::Iso::Puzzle {

class ControlCalloutButton;

class PuzzlePieceCalloutController : public CalloutController {
 public:
  static void Describe(Host::ComponentSchema<PuzzlePieceCalloutController>& s);

  static constexpr Host::Color IllegalPlacementHighlightColor{235 / 255.0f, 61 / 255.0f, 57 / 255.0f, 1};
  static constexpr int IllegalPlacementHighlightLoops = 2;
  static constexpr float HighlightEffectDuration = 0.5f;

  void UpdateCallout(Host::Vector3 worldPosition, IsoPolyomino* target);
  void HandleButton(ControlCalloutButton* button);
  void EnableInteraction(std::vector<CalloutEventType> kinds, bool enable);
  bool IsActionSwitchedOn(CalloutEventType kind) const { return calloutActionEnabledStates.at(kind); }
  ControlCalloutButton* Button(CalloutEventType kind) const;
  IsoPolyomino* TargetObject() const { return _targetObject.Get(); }
  bool IllegalPlacement() const { return illegalPlacement; }
  const std::optional<std::vector<CalloutEventType>>& EventTypesToEnableOnResume() const { return eventTypesToEnableOnResume; }
  // The puzzle flow's pause and resume (its GameState broadcast reaches these).
  void Pause();
  void Resume();

  void Awake() override;
  void OnDestroy() override;

  Host::Handle<ControlCalloutButton> RotateButton;
  Host::Handle<ControlCalloutButton> RemoveButton;
  Host::Handle<ControlCalloutButton> StackButton;
  Host::Handle<ControlCalloutButton> UnstackButton;
  bool highlightOnIllegalPlacement = false;

 private:
  static bool DirectionTakenFromBase(const IsoPolyomino* piece);
  void OnIllegalPlacement();
  void OnGridChanged(IsoPolyomino* piece, IISoGridAction action);
  Host::Routine FlashAfterFrame();
  void StopFlashes();
  void HighlightButton(CalloutEventType kind, float scaleFactor, int loops);
  void HighlightDock(float scaleFactor, int loops);
  void UnhighlightButton(CalloutEventType kind);
  void UnhighlightDock();
  static void StopTweens(Host::Image* image);

  Host::Handle<IsoPolyomino> _targetObject;
  bool illegalPlacement = false;
  std::map<CalloutEventType, bool> calloutActionEnabledStates{
      {CalloutEventType::Remove, true}, {CalloutEventType::Rotate, true}, {CalloutEventType::Stack, true}, {CalloutEventType::Unstack, true}};
  std::optional<std::vector<CalloutEventType>> eventTypesToEnableOnResume;
  bool registered_ = false;
};

}  // namespace Velmora::Logic::Iso::Puzzle
