// Switches a running scene from the finished puzzle to the next one without reloading the scene.
#pragma once

#include "host/routines/Routine.h"

namespace Velmora::Logic::Iso::Puzzle {
struct PuzzleAsset;
}

namespace Velmora::Puzzle {

class ISoftTransitionHandler {
 public:
  virtual ~ISoftTransitionHandler() = default;
  // A routine the caller waits for; the board engine already holds the new asset.
  virtual Host::Routine PerformSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) = 0;
};

}  // namespace Velmora::Puzzle
