// The level script of a scene that hosts several consecutive story puzzles (chapter 4: 4-1 and 4-2).
// The engine sees it as the scene's ICustomPuzzleController; it forwards every per-puzzle hook and
// question to the sub-controller of the puzzle being played (CurrSubController) and performs the soft
// transition from one puzzle to the next without reloading the scene. The look of that transition
// is the concrete master's: BeginSoftTransition and EndSoftTransition.
//
// The current sub-controller is the first whose targetPuzzle is the storyline's current element.
// Mended: when none names it (a direct load of an element outside the storyline, say), every
// forwarded call had no target; we fall back, with an error, to the sub-controller whose puzzle the
// running board holds, else the first (a warning only when no story runs at all).
//
// Besides the base's registrations: the listeners of ICompletedSoftTransition (StartAfterSoftTransition)
// and of the board engine's life cycle (the grid overlay's hook, below).
#pragma once

#include <vector>

#include "framework/GameState.h"
#include "host/objects/Handle.h"
#include "puzzle/CustomPuzzleController.h"
#include "puzzle/ISoftTransitionHandler.h"
#include "puzzle/SubCustomPuzzleController.h"

namespace Velmora::Puzzle {

class MultiCustomPuzzleController : public CustomPuzzleController, public ISoftTransitionHandler {
 public:
  template <class T>
  static void DescribeMulti(Host::ComponentSchema<T>& s) {
    s.Field("subPuzzleControllers",
            static_cast<std::vector<Host::Handle<SubCustomPuzzleController>> T::*>(&MultiCustomPuzzleController::subPuzzleControllers));
  }

  // Searched in this order.
  std::vector<Host::Handle<SubCustomPuzzleController>> subPuzzleControllers;

  SubCustomPuzzleController* CurrSubController() const { return currSubController_.Get(); }

  ISoftTransitionHandler* SoftTranstionHandler() override { return this; }
  PuzzleCameraSettings* CameraSettings() override;

  void InitializeOnAwake() override;
  void InitializeSceneOnAwake() override;
  void Deinitialize() override;

  void InitializeCommonPuzzleState() override;
  void InitializePuzzleNormally() override;
  void InitializePuzzleWorking() override;
  void InitializePuzzleWon() override;
  void InitializePostPuzzleDialogue() override;
  void StartPuzzleNormally() override;
  void StartPuzzleWorking() override;
  void StartPuzzleWon() override;
  void StartPostPuzzleDialogue() override;
  void PrepareForPuzzleWorkingPhase() override;
  void OnPuzzleSolved() override;
  NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) override;
  std::vector<CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() override;
  void InitializeEnvironmentHint(EnvironmentHintIndicator* hintIndicator, CustomEnvironmentHintTarget* target) override;
  void AutoSolve(bool& handled) override;
  bool TryDeselectSelection() override;

  // Waited for by the engine: leave the finished puzzle, pick the next sub-controller, set it up,
  // finish the change of scenery.
  Host::Routine PerformSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) override;
  // Leave the finished puzzle and load the board of `puzzleAsset`.
  virtual Host::Routine BeginSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) = 0;
  virtual Host::Routine EndSoftTransition() = 0;
  // The engine's ICompletedSoftTransition: the new puzzle's pre-puzzle phase has begun.
  virtual void StartAfterSoftTransition();

  // The grid overlay builds itself on the current puzzle's grid (instead of its own set-up).
  void InitializeGridOverlay();

 protected:
  void ChooseCurrentSubController();
  // From the start-up step: the overlay's set-up callback runs InitializeGridOverlay.
  void HookGridOverlay();
  // The soft transition's new puzzle on the board: data, pieces, placements. The asset must be one
  // of this scene's puzzles (the engine's current or a sub-controller's), else nothing is loaded.
  void LoadPuzzleOnBoard(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset);

 private:
  // Mended: the overlay the window's board art makes on its first frame woke after this controller's
  // start, so the hook missed it: the overlay set itself up on the scene's first grid ("Multiple Grids
  // not implemented yet"), the other puzzle's, and a game resumed in the second puzzle highlighted
  // cells off its board. Heard before the overlay hears it (it wakes later), the board engine's start
  // hooks the overlay whenever it came.
  void OnBoardEngineState(GameState state);

  Host::Handle<SubCustomPuzzleController> currSubController_;
  bool listening_ = false;
};

}  // namespace Velmora::Puzzle
