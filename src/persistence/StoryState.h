// The current story: position by chapter and element id, the puzzle there, time and sessions.
#pragma once

#include <memory>
#include <string>

#include "persistence/StoryPuzzleState.h"

namespace Velmora {

struct StoryState {
  std::string currentChapter;  // empty when there is no current position
  std::string currentStoryElement;
  std::shared_ptr<StoryPuzzleState> puzzleState = std::make_shared<StoryPuzzleState>();
  float currentTotalPlayTimeInSeconds = 0;
  int numberOfPlaySessions = 1;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("currentChapter", self.currentChapter);
    visit("currentStoryElement", self.currentStoryElement);
    visit("puzzleState", self.puzzleState);
    visit("currentTotalPlayTimeInSeconds", self.currentTotalPlayTimeInSeconds);
    visit("numberOfPlaySessions", self.numberOfPlaySessions);
  }
};

}  // namespace Velmora
