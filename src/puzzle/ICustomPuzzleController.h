// A puzzle scene's level script as the puzzle engine and the hint mode see it: its own answers to
// questions about pieces (each with an out flag: handled false leaves the question to the board),
// its camera settings and its soft-transition handler. Its bus key is the interface itself:
// Request<ICustomPuzzleController>() -> ICustomPuzzleController*.
#pragma once

#include <vector>

#include "puzzle/NonPersistentSolutionStats.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Puzzle::Hints {
class CustomEnvironmentHintTarget;
class EnvironmentHintIndicator;
}  // namespace Velmora::Puzzle::Hints

namespace Velmora::Puzzle {

class ISoftTransitionHandler;
class PuzzleCameraSettings;
using Hints::CustomEnvironmentHintTarget;
using Hints::EnvironmentHintIndicator;

class ICustomPuzzleController {
 public:
  virtual ~ICustomPuzzleController() = default;

  // Spelled so in the level-script contract. None: the scene has no soft transition.
  virtual ISoftTransitionHandler* SoftTranstionHandler() = 0;
  // None: the flow skips its zooms.
  virtual PuzzleCameraSettings* CameraSettings() = 0;
  virtual bool PieceIsCorrect(Logic::Iso::IsoPolyomino* puzzlePiece, bool& handled) = 0;
  virtual bool PieceIsRelevant(Logic::Iso::IsoPolyomino* puzzlePiece, bool& handled) = 0;
  virtual NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) = 0;
  // The hint mode sizes its marker pool by the board's piece count plus this list's plus one.
  virtual std::vector<CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() = 0;
  virtual void InitializeEnvironmentHint(EnvironmentHintIndicator* hintIndicator, CustomEnvironmentHintTarget* target) = 0;
  virtual void AutoSolve(bool& handled) = 0;
  // Sets down and deselects the player's piece; false when that is not possible now.
  virtual bool TryDeselectSelection() = 0;
};

}  // namespace Velmora::Puzzle
