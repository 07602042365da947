// Base of the chapters' level scripts: registers itself as the scene's ICustomPuzzleController and
// turns the engine's life-cycle broadcasts into one hook per flow phase (PuzzlePhaseHooks).
//
// Registered from wake-up to destruction: the request ICustomPuzzleController and the listeners of
// IInitializeCustomPuzzleController, IStartCustomPuzzleController, IPrePuzzleDialogueEnded and
// IAcceptedPuzzleSolve. Only one level script may be registered at a time.
#pragma once

#include "host/objects/Component.h"
#include "persistence/FlowState.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "puzzle/PuzzlePhaseHooks.h"

namespace Velmora::Puzzle {

class CustomPuzzleController : public Host::Component, public ICustomPuzzleController, public PuzzlePhaseHooks {
 public:
  void Awake() final;
  void OnDestroy() final;

  ISoftTransitionHandler* SoftTranstionHandler() override { return nullptr; }
  PuzzleCameraSettings* CameraSettings() override = 0;

  virtual void InitializeOnAwake();
  virtual void InitializeSceneOnAwake() = 0;
  virtual void Deinitialize();

  // Which phase hooks (PuzzlePhaseHooks) a load mode and stored flow state run.
  virtual void InitializeBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState);
  virtual void StartBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState);

  bool PieceIsCorrect(Logic::Iso::IsoPolyomino*, bool& handled) override { return handled = false; }
  bool PieceIsRelevant(Logic::Iso::IsoPolyomino*, bool& handled) override { return handled = false; }
  NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) override {
    handled = false;
    return {};
  }
  std::vector<CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() override { return {}; }
  void InitializeEnvironmentHint(EnvironmentHintIndicator*, CustomEnvironmentHintTarget*) override {}
  void AutoSolve(bool& handled) override = 0;
  // Sets a lifted piece down (false, and nothing more, when its grid refuses), then clears the selection.
  bool TryDeselectSelection() override;

  void InitializePuzzleFromSave(FlowState flowState);
  void StartPuzzleFromSave(FlowState flowState);
  // Activates or deactivates the grid overlay's object (shared with the sub-controllers).
  static void EnableGridOverlay(bool enable);

 private:
  // Bus entry points, bound once so that deregistration meets the same delegates.
  ICustomPuzzleController* Self() { return this; }
  void OnInitialize(PuzzleLoadMode loadMode, FlowState flowState) { InitializeBasedOnPuzzleState(loadMode, flowState); }
  void OnStart(PuzzleLoadMode loadMode, FlowState flowState) { StartBasedOnPuzzleState(loadMode, flowState); }
  void OnPrePuzzleDialogueEnded() { PrepareForPuzzleWorkingPhase(); }
  // Mended: the hook ran on every IPuzzleSolved while the engine ignored stray ones (a second solve,
  // one after the win); it now runs on the engine's acceptance, the one notion of solved.
  void OnSolved() { OnPuzzleSolved(); }

  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
