// The puzzle at the current story position: its flow phase, placements, statistics, hints and the
// level scripts' own records. Sub-records are shared pointers so an owner can hand one over or
// replace it wholesale; one set to nothing is saved as a fresh default.
#pragma once

#include <memory>

#include "persistence/FlowState.h"
#include "persistence/HintsState.h"
#include "persistence/Puzzle5_2State.h"
#include "persistence/PuzzleState.h"
#include "persistence/PuzzleStats.h"
#include "persistence/TutorialState.h"

namespace Velmora {

struct StoryPuzzleState {
  FlowState flowState = FlowState::Initial;
  std::shared_ptr<Logic::Iso::Puzzle::PuzzleState> puzzleState = std::make_shared<Logic::Iso::Puzzle::PuzzleState>();
  std::shared_ptr<PuzzleStats> stats = std::make_shared<PuzzleStats>();
  std::shared_ptr<HintsState> hintsState = std::make_shared<HintsState>();
  std::shared_ptr<TutorialState> tutorialPuzzleState = std::make_shared<TutorialState>();
  std::shared_ptr<Puzzle5_2State> puzzle5_2State = std::make_shared<Puzzle5_2State>();
  bool unnecessaryPiecePlaced = false;  // a piece the solution does not need was placed

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("flowState", self.flowState);
    visit("puzzleState", self.puzzleState);
    visit("stats", self.stats);
    visit("hintsState", self.hintsState);
    visit("tutorialPuzzleState", self.tutorialPuzzleState);
    visit("puzzle5_2State", self.puzzle5_2State);
    visit("unnecessaryPiecePlaced", self.unnecessaryPiecePlaced);
  }
};

}  // namespace Velmora
