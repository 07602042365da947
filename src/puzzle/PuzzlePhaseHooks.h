// The hooks of a story puzzle's flow phases that a level script may fill in, shared by the scene's
// level script (CustomPuzzleController) and the per-puzzle sub-controllers of a multi-puzzle scene.
// Initialize hooks set the scene's look before the loading screen lifts, Start hooks begin the phase
// after it lifts; a resume from a save calls the hooks of the stored phase. Each does nothing here.
#pragma once

namespace Velmora::Puzzle {

class PuzzlePhaseHooks {
 public:
  virtual ~PuzzlePhaseHooks() = default;

  virtual void InitializeCommonPuzzleState() {}
  virtual void InitializePuzzleNormally() {}
  virtual void InitializePuzzleWorking() {}
  virtual void InitializePuzzleWon() {}
  virtual void InitializePostPuzzleDialogue() {}
  virtual void StartPuzzleNormally() {}
  virtual void StartPuzzleWorking() {}
  virtual void StartPuzzleWon() {}
  virtual void StartPostPuzzleDialogue() {}
  // The working phase begins on the normal path (never on a resume).
  virtual void PrepareForPuzzleWorkingPhase() {}
  // The engine accepted a solved board (IAcceptedPuzzleSolve); runs before its flow moves on.
  virtual void OnPuzzleSolved() {}
};

}  // namespace Velmora::Puzzle
