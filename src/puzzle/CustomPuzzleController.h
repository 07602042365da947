// Base of the chapters' level scripts: registers itself as the scene's ICustomPuzzleController and
// turns the engine's life-cycle broadcasts into one hook per flow phase. Initialize hooks give the
// scene the look of the phase before the loading screen lifts; Start hooks begin the phase after it.
//
// Registered from wake-up to destruction: the request ICustomPuzzleController and the listeners of
// IInitializeCustomPuzzleController, IStartCustomPuzzleController, IPrePuzzleDialogueEnded and
// IPuzzleSolved. Only one level script may be registered at a time.
#pragma once

#include "host/objects/Component.h"
#include "persistence/FlowState.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/PuzzleEngineSpecs.h"

namespace Velmora::Puzzle {

class CustomPuzzleController : public Host::Component, public ICustomPuzzleController {
 public:
  void Awake() final;
  void OnDestroy() final;

  ISoftTransitionHandler* SoftTranstionHandler() override { return nullptr; }
  PuzzleCameraSettings* CameraSettings() override = 0;

  virtual void InitializeOnAwake();
  virtual void InitializeSceneOnAwake() = 0;
  virtual void Deinitialize();

  virtual void InitializeBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState);
  virtual void InitializeCommonPuzzleState() = 0;
  virtual void InitializePuzzleNormally() = 0;
  virtual void InitializePuzzleWorking() = 0;
  virtual void InitializePuzzleWon() = 0;
  virtual void InitializePostPuzzleDialogue() = 0;
  virtual void StartBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState);
  virtual void StartPuzzleNormally() = 0;
  virtual void StartPuzzleWorking() = 0;
  virtual void StartPuzzleWon() = 0;
  virtual void StartPostPuzzleDialogue() = 0;
  // The working phase begins on the normal path (never on a resume).
  virtual void PrepareForPuzzleWorkingPhase() = 0;
  // The board is solved; runs before the engine moves its flow on.
  virtual void OnPuzzleSolved() = 0;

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
  void OnSolved() { OnPuzzleSolved(); }

  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
