// The authored description of one story puzzle (read as far as the storyline and start-up need it),
// with its board asset and the achievements it can earn.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "board/play/PuzzleAsset.h"
#include "framework/StoryElement.h"

namespace Velmora::Transition {
class LoadingSceneData;
}

namespace Velmora::Puzzle {

class PuzzleStoryElement : public Story::StoryElement {
 public:
  std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData;
  std::shared_ptr<const Transition::LoadingSceneData> transitionToMenuData;
  std::shared_ptr<const Logic::Iso::Puzzle::PuzzleAsset> puzzleData;
  // Resource paths of the achievements asked when the puzzle is finished (AchievementLoader reads them).
  std::vector<std::string> achievements;
};

void from_json(const nlohmann::json& j, PuzzleStoryElement& element);

}  // namespace Velmora::Puzzle
