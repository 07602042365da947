/*
 * Connects a level script to the puzzle engine's broadcasts and picks the phase hook to run for
 * them. Awake registers the request and the listeners, and OnDestroy takes them off again. The
 * initialize and start broadcasts carry a load mode and a flow state, which two parallel switches
 * map to hooks; the other two listeners go straight to one hook. The scene controls at the end
 * pass through to BoardSelection and the grid overlay.
 */
#include "puzzle/CustomPuzzleController.h"

#include "board/BoardKeys.h"
#include "board/drawing/GridOverlayController.h"
#include "board/grid/IsoGrid.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "puzzle/BoardSelection.h"
#include "puzzle/PuzzleKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

void CustomPuzzleController::Awake() {
  // The listeners are in place before the scene set-up runs, so a broadcast raised during
  // InitializeSceneOnAwake already reaches this object.
  InitializeOnAwake();
  InitializeSceneOnAwake();
}

void CustomPuzzleController::OnDestroy() { Deinitialize(); }

void CustomPuzzleController::InitializeOnAwake() {
  // A second call does nothing, so no listener is added twice. An override must call this version,
  // since Awake has no other registration step.
  if (registered_) return;
  registered_ = true;
  Bus::RegisterRequest<ICustomPuzzleController>({this, &CustomPuzzleController::Self});
  Bus::RegisterBroadcastListener<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &CustomPuzzleController::OnInitialize});
  Bus::RegisterBroadcastListener<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &CustomPuzzleController::OnStart});
  Bus::RegisterBroadcastListener<IPrePuzzleDialogueEnded>({this, &CustomPuzzleController::OnPrePuzzleDialogueEnded});
  Bus::RegisterBroadcastListener<IAcceptedPuzzleSolve>({this, &CustomPuzzleController::OnSolved});
}

void CustomPuzzleController::Deinitialize() {
  // Lets Deinitialize be called before destruction: OnDestroy then finds nothing left to remove.
  if (!registered_) return;
  registered_ = false;
  // Only our own registration is removed: a second level script's request was refused, not ours.
  if (Bus::IsRequestRegistered<ICustomPuzzleController>() && Bus::Request<ICustomPuzzleController>() == this)
    Bus::DeregisterRequest<ICustomPuzzleController>();
  Bus::DeregisterBroadcastListener<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &CustomPuzzleController::OnInitialize});
  Bus::DeregisterBroadcastListener<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &CustomPuzzleController::OnStart});
  Bus::DeregisterBroadcastListener<IPrePuzzleDialogueEnded>({this, &CustomPuzzleController::OnPrePuzzleDialogueEnded});
  Bus::DeregisterBroadcastListener<IAcceptedPuzzleSolve>({this, &CustomPuzzleController::OnSolved});
}

void CustomPuzzleController::InitializeBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState) {
  // Runs in both load modes and before the phase hook, so the hooks can build on the common state.
  InitializeCommonPuzzleState();
  if (loadMode == PuzzleLoadMode::FromSave)
    InitializePuzzleFromSave(flowState);
  else
    InitializePuzzleNormally();
}

void CustomPuzzleController::StartBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState) {
  // Outside FromSave the flow state is ignored.
  if (loadMode == PuzzleLoadMode::FromSave)
    StartPuzzleFromSave(flowState);
  else
    StartPuzzleNormally();
}

void CustomPuzzleController::InitializePuzzleFromSave(FlowState flowState) {
  switch (flowState) {
    // A save from before the working phase starts like a fresh puzzle.
    case FlowState::Initial:
    case FlowState::PrePuzzleDialogue: InitializePuzzleNormally(); break;
    case FlowState::PuzzleWorking: InitializePuzzleWorking(); break;
    case FlowState::PuzzleWon: InitializePuzzleWon(); break;
    case FlowState::PostPuzzleDialogue: InitializePostPuzzleDialogue(); break;
    // These phases run no hook of their own, though InitializeCommonPuzzleState has already run.
    case FlowState::PostWinScreen:
    case FlowState::UnlockAchievements: break;
    case FlowState::Exit:
      Host::Log::Error("Attempted to initialize a puzzle in the Exit state which is not expected to ever occur!");
      break;
  }
}

void CustomPuzzleController::StartPuzzleFromSave(FlowState flowState) {
  // Must stay in step with InitializePuzzleFromSave: a save at PuzzleWon runs InitializePuzzleWon
  // there and StartPuzzleWon here.
  switch (flowState) {
    case FlowState::Initial:
    case FlowState::PrePuzzleDialogue: StartPuzzleNormally(); break;
    case FlowState::PuzzleWorking: StartPuzzleWorking(); break;
    case FlowState::PuzzleWon: StartPuzzleWon(); break;
    case FlowState::PostPuzzleDialogue: StartPostPuzzleDialogue(); break;
    case FlowState::PostWinScreen:
    case FlowState::UnlockAchievements: break;
    case FlowState::Exit:
      Host::Log::Error("Attempted to resume a puzzle in the Exit state which is not expected to ever occur!");
      break;
  }
}

bool CustomPuzzleController::TryDeselectSelection() { return BoardSelection::TryDeselect(); }

void CustomPuzzleController::EnableGridOverlay(bool enable) {
  if (!Bus::IsRequestRegistered<Logic::Iso::GridOverlayController>()) return;
  // Switches the overlay's whole game object, not just its component.
  if (auto* overlay = Bus::Request<Logic::Iso::GridOverlayController>()) overlay->gameObject()->SetActive(enable);
}

}  // namespace Velmora::Puzzle
