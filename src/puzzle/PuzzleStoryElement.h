// The authored description of one story puzzle (read as far as the storyline and start-up need it).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "story/StoryElement.h"

namespace Velmora::Transition {
class LoadingSceneData;
}

namespace Velmora::Puzzle {

class PuzzleStoryElement : public Story::StoryElement {
 public:
  std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData;
  std::shared_ptr<const Transition::LoadingSceneData> transitionToMenuData;
};

void from_json(const nlohmann::json& j, PuzzleStoryElement& element);

}  // namespace Velmora::Puzzle
