// The level script of the chapter-5 scene, which hosts puzzles 5-1 and 5-2. On top of the
// multi-puzzle master it has the grid overlay built on the current puzzle's grid, and performs the
// soft transition from 5-1 to 5-2 in place as a 6 s cross-fade: the 5-1 arrows and compass fade out,
// then its borders, then its pieces fade out while the 5-2 board fades in and its landmarks rise to
// alpha 0.33. The 5-1 path, map scrap and landmarks stay as they are.
#pragma once

#include "host/objects/Handle.h"
#include "puzzle/MultiCustomPuzzleController.h"
#include "puzzle/levels/Puzzle5_1Controller.h"
#include "puzzle/levels/Puzzle5_2Controller.h"

namespace Velmora::Puzzle {

class Puzzle5MasterController : public MultiCustomPuzzleController {
 public:
  static void Describe(Host::ComponentSchema<Puzzle5MasterController>& s);

  static constexpr float StepSeconds = 2;  // each of the three steps, scaled game time
  static constexpr float LandmarkAlpha = 0.33f;

  Host::Handle<Puzzle5_1Controller> controller5_1;
  Host::Handle<Puzzle5_2Controller> controller5_2;

  Host::Routine BeginSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) override;
  Host::Routine EndSoftTransition() override;
  void Start() override;
};

}  // namespace Velmora::Puzzle
