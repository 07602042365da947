// One puzzle's part of a scene that hosts several.
#include "puzzle/SubCustomPuzzleController.h"

#include "host/resources/Resources.h"
#include "puzzle/BoardSelection.h"
#include "puzzle/CustomPuzzleController.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora::Puzzle {

// Existence is checked before loading, so an empty or unknown path gives null and callers must
// test the result.
std::shared_ptr<const PuzzleStoryElement> SubCustomPuzzleController::TargetPuzzle() const {
  if (targetPuzzle.empty() || !Host::Resources::Exists(targetPuzzle)) return nullptr;
  return Host::Resources::Load<PuzzleStoryElement>(targetPuzzle);
}

// Works on the shared BoardSelection, not on a selection of this sub-controller; a subclass may
// override it.
bool SubCustomPuzzleController::TryDeselectSelection() { return BoardSelection::TryDeselect(); }

void SubCustomPuzzleController::EnableGridOverlay(bool enable) { CustomPuzzleController::EnableGridOverlay(enable); }

}  // namespace Velmora::Puzzle
