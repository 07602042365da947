// The rules and staging of one puzzle in a scene that hosts several (chapter 4's 4-1 and 4-2). Not on
// the bus: the scene's MultiCustomPuzzleController forwards the engine's hooks to the sub-controller
// of the puzzle being played, and tells the others to switch their part of the scene off. The phase
// hooks are PuzzlePhaseHooks, as the level script's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/grid/IsoGrid.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/NonPersistentSolutionStats.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/PuzzlePhaseHooks.h"

namespace Velmora::Puzzle::Hints {
class CustomEnvironmentHintTarget;
class EnvironmentHintIndicator;
}  // namespace Velmora::Puzzle::Hints

namespace Velmora::Puzzle {

using Hints::CustomEnvironmentHintTarget;
using Hints::EnvironmentHintIndicator;
class PuzzleStoryElement;

class SubCustomPuzzleController : public Host::Component, public PuzzlePhaseHooks {
 public:
  // The three fields every sub-controller's scene data carries.
  template <class T>
  static void DescribeSub(Host::ComponentSchema<T>& s) {
    s.Field("targetPuzzle", static_cast<std::string T::*>(&SubCustomPuzzleController::targetPuzzle));
    s.Field("targetGrid", static_cast<Host::Handle<Logic::Iso::IsoGrid> T::*>(&SubCustomPuzzleController::targetGrid));
    s.Field("cameraSettings", static_cast<Host::Handle<PuzzleCameraSettings> T::*>(&SubCustomPuzzleController::cameraSettings));
  }

  // Resource path of the story puzzle this sub-controller serves ("Story/Puzzles/Puzzle 4.1").
  std::string targetPuzzle;
  Host::Handle<Logic::Iso::IsoGrid> targetGrid;
  Host::Handle<PuzzleCameraSettings> cameraSettings;

  // The story puzzle behind targetPuzzle; none when the path names no puzzle.
  std::shared_ptr<const PuzzleStoryElement> TargetPuzzle() const;

  // Makes this puzzle's part of the scene ready / switches it off.
  virtual void InitializeScene() = 0;
  virtual void Disable() = 0;
  virtual NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) {
    handled = false;
    return {};
  }
  virtual std::vector<CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() { return {}; }
  virtual void InitializeEnvironmentHint(EnvironmentHintIndicator*, CustomEnvironmentHintTarget*) {}
  virtual void AutoSolve(bool& handled) = 0;
  // Sets a lifted piece down (false, and nothing more, when its grid refuses), then clears the selection.
  virtual bool TryDeselectSelection();

  void EnableGridOverlay(bool enable);
};

}  // namespace Velmora::Puzzle
