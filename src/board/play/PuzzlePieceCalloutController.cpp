// The piece callout: buttons, actions, colours, flashes, switches and pulses.
#include "board/play/PuzzlePieceCalloutController.h"

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/ControlCalloutButton.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/IsoPuzzleSolutionChecker.h"
#include "board/play/PlayerAction.h"
#include "effects/HighlightScaleEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora::Logic::Iso::Puzzle {

using Bus = GrandCentralDispatch;

namespace {

// Unstack leaves the switch by break and shares the final return, so a value outside the enum also
// becomes Unstack. With no default case, a compiler that checks enum switches can point here when
// a new kind is added.
PlayerAction ActionOf(CalloutEventType kind) {
  switch (kind) {
    case CalloutEventType::Remove: return PlayerAction::Remove;
    case CalloutEventType::Rotate: return PlayerAction::Rotate;
    case CalloutEventType::Stack: return PlayerAction::Stack;
    case CalloutEventType::Unstack: break;
  }
  return PlayerAction::Unstack;
}

void SetInteractable(ControlCalloutButton* button, bool on) {
  if (button) button->SetInteractable(on);
}

// Asks whether the target manager is registered before requesting it, so callers get null when
// there is no manager as well as when nothing is selected. This is the live selection, while
// _targetObject is the piece the callout was last updated for.
IsoPolyomino* SelectedPiece() {
  if (!Bus::IsRequestRegistered<IPersistentTargetManager>()) return nullptr;
  IPersistentTargetManager* manager = Bus::Request<IPersistentTargetManager>();
  return manager ? manager->PersistentTarget() : nullptr;
}

}  // namespace

void PuzzlePieceCalloutController::Describe(Host::ComponentSchema<PuzzlePieceCalloutController>& s) {
  DescribeCallout(s);
  s.Field("RotateButton", &PuzzlePieceCalloutController::RotateButton)
      .Field("RemoveButton", &PuzzlePieceCalloutController::RemoveButton)
      .Field("StackButton", &PuzzlePieceCalloutController::StackButton)
      .Field("UnstackButton", &PuzzlePieceCalloutController::UnstackButton)
      .Field("highlightOnIllegalPlacement", &PuzzlePieceCalloutController::highlightOnIllegalPlacement);
}

void PuzzlePieceCalloutController::Awake() {
  CalloutController::Awake();
  // Hidden (dock out, pointer parked) until the first piece is selected.
  EnableCallout(false);
  // A command is told apart by its interface and its argument types together, so the button and
  // dock forms of the same interface are two separate registrations. OnDestroy has to repeat
  // exactly these type lists.
  Bus::RegisterCommand<IHighlightPuzzlePieceCallout, CalloutEventType, float, int>({this, &PuzzlePieceCalloutController::HighlightButton});
  Bus::RegisterCommand<IHighlightPuzzlePieceCallout, float, int>({this, &PuzzlePieceCalloutController::HighlightDock});
  Bus::RegisterCommand<IUnhighlightPuzzlePieceCallout, CalloutEventType>({this, &PuzzlePieceCalloutController::UnhighlightButton});
  Bus::RegisterCommand<IUnhighlightPuzzlePieceCallout>({this, &PuzzlePieceCalloutController::UnhighlightDock});
  Bus::RegisterCommand<IEnablePuzzlePieceCalloutInteraction, std::vector<CalloutEventType>, bool>(
      {this, &PuzzlePieceCalloutController::EnableInteraction});
  Bus::RegisterBroadcastListener<IIndicateIllegalPlacement>({this, &PuzzlePieceCalloutController::OnIllegalPlacement});
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceCalloutController::OnGridChanged});
  registered_ = true;
}

void PuzzlePieceCalloutController::OnDestroy() {
  // Nothing is deregistered unless Awake got to its end, and a second call does nothing.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IHighlightPuzzlePieceCallout, CalloutEventType, float, int>();
  Bus::DeregisterCommand<IHighlightPuzzlePieceCallout, float, int>();
  Bus::DeregisterCommand<IUnhighlightPuzzlePieceCallout, CalloutEventType>();
  Bus::DeregisterCommand<IUnhighlightPuzzlePieceCallout>();
  Bus::DeregisterCommand<IEnablePuzzlePieceCalloutInteraction, std::vector<CalloutEventType>, bool>();
  // Listeners are removed by the same object and method pair they were added with, unlike the
  // commands, which are removed by their types alone.
  Bus::DeregisterBroadcastListener<IIndicateIllegalPlacement>({this, &PuzzlePieceCalloutController::OnIllegalPlacement});
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceCalloutController::OnGridChanged});
}

// Returns null for a kind outside the enum as well as for a button that is not there, so each
// caller tests the result.
ControlCalloutButton* PuzzlePieceCalloutController::Button(CalloutEventType kind) const {
  switch (kind) {
    case CalloutEventType::Remove: return RemoveButton.Get();
    case CalloutEventType::Rotate: return RotateButton.Get();
    case CalloutEventType::Stack: return StackButton.Get();
    case CalloutEventType::Unstack: return UnstackButton.Get();
  }
  return nullptr;
}

// True when the piece stands on a base and its stack data for that base makes it take the base's
// direction. A missing grid, base or stack data gives false, so only a real link to a base blocks
// turning.
bool PuzzlePieceCalloutController::DirectionTakenFromBase(const IsoPolyomino* piece) {
  IsoGrid* grid = piece->TargetGrid();
  const IsoPolyomino* base = grid ? grid->GetEffectiveStackTargetFor(piece) : nullptr;
  const IsoStackData* data = base ? piece->GetStackDataForTarget(base) : nullptr;
  return data && data->takeOnBaseDirection;
}

void PuzzlePieceCalloutController::UpdateCallout(Host::Vector3 worldPosition, IsoPolyomino* target) {
  // Stored even when null, so once the callout is hidden this way HandleButton finds no piece and
  // ignores presses.
  _targetObject = Host::Handle<IsoPolyomino>(target);
  if (!target) {
    EnableCallout(false);
    return;
  }
  IsoGrid* grid = target->TargetGrid();
  SetInteractable(RotateButton.Get(), target->CanMove && target->CanRotate && !DirectionTakenFromBase(target));
  // Stack is shown or hidden by the legality of the current stack, while Rotate and Remove stay in
  // view and only change whether they can be pressed.
  if (ControlCalloutButton* stack = StackButton.Get()) stack->Show(grid && grid->IsCurrentStackLegal());
  if (ControlCalloutButton* unstack = UnstackButton.Get()) {
    const bool multi = grid && grid->activeSelectionState.HasMultiItemStack();
    unstack->Show(multi);
    // Unstack needs both its switch on and the grid ready. The grid needs no test here because
    // multi is true only when there is one.
    if (multi) unstack->SetInteractable(calloutActionEnabledStates[CalloutEventType::Unstack] && grid->IsGridReadyToUnstack());
  }
  SetInteractable(RemoveButton.Get(), target->CanRemove);
  // An unchecked piece keeps the default colour, so the callout gives no hint. A checked one turns
  // the callout blue when it meets a condition and orange when it does not.
  if (!target->CheckAnswer) {
    SetCalloutColor(_defaultColor);
  } else {
    // Mended: every condition naming the piece is consulted, so a second copy of a piece that sits
    // on its own target is shown as correct rather than measured against the first copy's target.
    SetCalloutColor(IsoPuzzleSolutionChecker::PieceMeetsAnyCondition(target) ? Host::Color(0, 0, 1, 1) : Host::Color(1, 0.5f, 0, 1));
  }
  _pointerTarget = worldPosition;
  EnableCallout(true);
}

void PuzzlePieceCalloutController::HandleButton(ControlCalloutButton* button) {
  IsoPolyomino* piece = _targetObject.Get();
  if (!button || !piece) return;
  const CalloutEventType kind = button->calloutEventType;
  // Listeners hear of the press by the piece's name before the action runs, and whether or not the
  // action then succeeds.
  if (kind == CalloutEventType::Remove) Bus::Broadcast<IRemovedPuzzlePiece, std::string>(piece->Name());
  if (kind == CalloutEventType::Rotate) Bus::Broadcast<IRotatedPuzzlePiece, std::string>(piece->Name());
  IsoGrid* grid = piece->TargetGrid();
  // Mended: lifting a resting piece lifts the whole stack it stands in, so Remove on a piece that
  // stands on another would take the pieces beneath with it. A resting piece on top of its stack is
  // taken off alone instead; the pieces under it stay.
  if (kind == CalloutEventType::Remove && piece->IsStable() && grid && grid->IsEffectivelyStackedOnAnother(piece) &&
      grid->IsStableStackTop(piece)) {
    // The piece is passed with the command and is not hard-selected first, since that would lift
    // the stack under it too.
    Bus::Command<IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Remove, piece);
    // The selection is dropped only if the piece really left the board and is still the selected
    // one. That match also shows the manager is registered, so it can be requested directly.
    if (!piece->IsPlaced() && SelectedPiece() == piece)
      Bus::Request<IPersistentTargetManager>()->ClearPersistentTarget();
  } else {
    // The action command that follows names no piece, so a resting piece is hard-selected first.
    if (piece->IsStable()) Bus::Command<IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::HardSelect, piece);
    Bus::Command<IPerformPlayerAction, PlayerAction>(ActionOf(kind));
    // Read again because the selection and the action may have changed the piece's grid.
    grid = piece->TargetGrid();
    // A turned piece is put down at once if its placement test is legal. Otherwise no Place is
    // sent.
    if (kind == CalloutEventType::Rotate && grid && grid->activeSelectionState.currentPlacementTest.IsLegal())
      Bus::Command<IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Place, piece);
  }
  if (kind == CalloutEventType::Remove || kind == CalloutEventType::Rotate) UnhighlightDock();
}

// The switches are recorded before the selection is looked at, so they hold even when no piece is
// selected. For a selected piece the switch and the piece's own permission must both allow the
// button: switching Rotate on for a piece with CanRotate false sets the switch to true but leaves
// the button off.
void PuzzlePieceCalloutController::EnableInteraction(std::vector<CalloutEventType> kinds, bool enable) {
  for (CalloutEventType kind : kinds) calloutActionEnabledStates[kind] = enable;
  IsoPolyomino* piece = SelectedPiece();
  if (!piece) return;
  IsoGrid* grid = piece->TargetGrid();
  for (CalloutEventType kind : kinds) {
    bool allowed = true;
    switch (kind) {
      case CalloutEventType::Remove: allowed = piece->CanRemove; break;
      case CalloutEventType::Rotate: allowed = piece->CanRotate; break;
      case CalloutEventType::Unstack: allowed = grid && grid->IsGridReadyToUnstack(); break;
      // Stack has no further condition here, as UpdateCallout hides its button when stacking is
      // not legal.
      case CalloutEventType::Stack: break;
    }
    SetInteractable(Button(kind), calloutActionEnabledStates[kind] && allowed);
  }
}

// Remembers just the actions that are on, so one switched off earlier stays off after Resume. If
// Rotate was off, the list holds the other three and Resume leaves Rotate alone. The list is taken
// first because the switches no longer tell this once they are off.
void PuzzlePieceCalloutController::Pause() {
  std::vector<CalloutEventType> on;
  for (const auto& [kind, enabled] : calloutActionEnabledStates)
    if (enabled) on.push_back(kind);
  eventTypesToEnableOnResume = on;
  EnableInteraction(on, false);
}

void PuzzlePieceCalloutController::Resume() {
  // The list has no value until the first Pause, so a Resume before that does nothing.
  if (eventTypesToEnableOnResume && !eventTypesToEnableOnResume->empty()) EnableInteraction(*eventTypesToEnableOnResume, true);
}

// --- Flashes and pulses.

void PuzzlePieceCalloutController::OnIllegalPlacement() {
  // Set even when flashing is turned off, since IllegalPlacement() reports it too.
  illegalPlacement = true;
  if (highlightOnIllegalPlacement) StartCoroutine(FlashAfterFrame());
}

// Waiting for the end of the frame lets a Place in the same frame clear the flag and cancel the
// flash. The component may be destroyed during the wait, so the handle is tested before any member
// is read.
Host::Routine PuzzlePieceCalloutController::FlashAfterFrame() {
  Host::Handle<PuzzlePieceCalloutController> self(this);
  const auto endOfFrame = Host::Wait::EndOfFrame();
  co_yield endOfFrame;
  if (!self || !illegalPlacement) co_return;
  Host::Image* image = pointer.Get();
  if (!image) co_return;
  // An earlier flash is rewound first, so the new one starts from the resting colour and not from
  // a half-red one.
  StopTweens(image);
  // Two yoyo loops of 0.5 seconds each take the pointer to red and back, about one second in all.
  // An odd loop count would leave it red.
  Host::Tweens::ColorTo(*image, IllegalPlacementHighlightColor, HighlightEffectDuration)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(IllegalPlacementHighlightLoops, Host::LoopType::Yoyo);
}

// Moving a piece stops running flashes but leaves the illegal flag set; only a Place clears it.
void PuzzlePieceCalloutController::OnGridChanged(IsoPolyomino*, IISoGridAction action) {
  if (action == IISoGridAction::Move || action == IISoGridAction::MoveStack) {
    if (highlightOnIllegalPlacement) StopFlashes();
  } else if (action == IISoGridAction::Place) {
    illegalPlacement = false;
  }
}

// Rewind must come before Kill: a killed tween can no longer be rewound, and the image would keep
// its halfway look. The image and its transform are separate tween targets, so both are handled.
void PuzzlePieceCalloutController::StopTweens(Host::Image* image) {
  if (!image) return;
  Host::Tweens::Rewind(image);
  Host::Tweens::Kill(image);
  Host::Tweens::Rewind(&image->transform());
  Host::Tweens::Kill(&image->transform());
}

// Reaches further than the pointer's red flash: tweens on the dock and on the four button images
// are rewound and ended too.
void PuzzlePieceCalloutController::StopFlashes() {
  StopTweens(dock.Get());
  StopTweens(pointer.Get());
  for (CalloutEventType kind : {CalloutEventType::Remove, CalloutEventType::Rotate, CalloutEventType::Stack, CalloutEventType::Unstack})
    if (ControlCalloutButton* b = Button(kind)) StopTweens(b->Image());
}

void PuzzlePieceCalloutController::HighlightButton(CalloutEventType kind, float scaleFactor, int loops) {
  // The kind arrives by command, so a number outside 0 to 3, such as 4, is logged and dropped
  // here. Button would return null for it without a word.
  if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 3) {
    Host::Log::ErrorFormat("Unknown callout action: {0}", static_cast<int>(kind));
    return;
  }
  ControlCalloutButton* button = Button(kind);
  if (Host::Image* image = button ? button->Image() : nullptr)
    HighlightScaleEffect::HighlightUIImage(*image, scaleFactor, HighlightEffectDuration, loops);
}

void PuzzlePieceCalloutController::HighlightDock(float scaleFactor, int loops) {
  if (Host::Image* image = dock.Get()) HighlightScaleEffect::HighlightUIImage(*image, scaleFactor, HighlightEffectDuration, loops);
}

// Needs no range check, as an unknown kind gives no button and nothing happens.
void PuzzlePieceCalloutController::UnhighlightButton(CalloutEventType kind) {
  ControlCalloutButton* button = Button(kind);
  if (Host::Image* image = button ? button->Image() : nullptr) HighlightScaleEffect::UnhighlightUIImage(*image);
}

// Run by command and also by HandleButton, so the dock's pulse ends once the player has used
// Remove or Rotate.
void PuzzlePieceCalloutController::UnhighlightDock() {
  if (Host::Image* image = dock.Get()) HighlightScaleEffect::UnhighlightUIImage(*image);
}

}  // namespace Velmora::Logic::Iso::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::Puzzle::PuzzlePieceCalloutController)
