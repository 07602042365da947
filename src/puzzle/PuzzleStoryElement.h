// The authored description of one story puzzle: its board asset and the achievements it can earn.
#pragma once

#include <memory>

#include "achievements/Achievement.h"
#include "board/play/PuzzleAsset.h"
#include "story/StoryElement.h"

namespace Velmora::Puzzle {

class PuzzleStoryElement : public Story::StoryElement {
 public:
  std::shared_ptr<const Logic::Iso::Puzzle::PuzzleAsset> puzzleData;
  // Asked when the puzzle is finished; those whose rule holds are unlocked.
  Achievements::AchievementList achievements;
};

}  // namespace Velmora::Puzzle
