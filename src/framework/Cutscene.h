// A story element played as a cutscene (the cutscene engine, in cutscene/, plays it). A shared value
// type: the storyline, the start records and the analytics read it below the engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/StoryElement.h"

namespace Velmora::Transition {
class LoadingSceneData;
class OverrideLoadingSceneData;
}  // namespace Velmora::Transition

namespace Velmora::Cutscene {

class Cutscene : public Story::StoryElement {
 public:
  std::string cutsceneScene;              // loaded additively; holds the cutscene's timeline
  std::vector<std::string> achievements;  // resource paths of the achievements it may unlock
  std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData;
  std::vector<std::shared_ptr<const Transition::OverrideLoadingSceneData>> overrideLoadingSceneData;
  std::string audioConfig;  // resource path; empty for none
};

}  // namespace Velmora::Cutscene
