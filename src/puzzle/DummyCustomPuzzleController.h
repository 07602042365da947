// The level script of a scene that has none: handles nothing, has no camera settings and no soft
// transition, and always reports a successful deselection.
#pragma once

#include "puzzle/ICustomPuzzleController.h"

namespace Velmora::Puzzle {

class DummyCustomPuzzleController : public ICustomPuzzleController {
 public:
  static DummyCustomPuzzleController Inst;

  ISoftTransitionHandler* SoftTranstionHandler() override { return nullptr; }
  PuzzleCameraSettings* CameraSettings() override { return nullptr; }
  bool PieceIsCorrect(Logic::Iso::IsoPolyomino*, bool& handled) override { return handled = false; }
  bool PieceIsRelevant(Logic::Iso::IsoPolyomino*, bool& handled) override { return handled = false; }
  NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) override {
    handled = false;
    return {};
  }
  std::vector<CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() override { return {}; }
  void InitializeEnvironmentHint(EnvironmentHintIndicator*, CustomEnvironmentHintTarget*) override {}
  void AutoSolve(bool& handled) override { handled = false; }
  bool TryDeselectSelection() override { return true; }
};

}  // namespace Velmora::Puzzle
