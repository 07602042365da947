// The game's configuration: the framework's sections, then the game's own. Asset references are
// resource paths; readers load them when they need them.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/GameConfig.h"
#include "ui/config/GameFlowConfigs.h"
#include "ui/config/HintConfigs.h"
#include "ui/config/MainMenuItem.h"
#include "ui/config/PuzzleConfigs.h"
#include "ui/config/PuzzleUIConfigs.h"
#include "ui/config/TutorialConfigs.h"

namespace Velmora::UI {

class PrequelGameConfig : public GameConfig {
 public:
  PrequelGameConfig() = default;
  PrequelGameConfig(const PrequelGameConfig&) = default;
  PrequelGameConfig& operator=(const PrequelGameConfig&) = default;

  PuzzleUIConfigs puzzleUIConfigs;
  PuzzleConfigs puzzleConfigs;
  CutsceneConfigs cutsceneConfigs;
  GameFlowConfigs gameFlowConfigs;
  TutorialConfigs tutorialConfigs;
  std::string mainMenuAudioConfig;
  std::string unlocksScreenAudioConfig;
  std::string factsScreenAudioConfig;
  // Resource path of the configuration made active for a chapter replay.
  std::string replayStoryElementConfig;
  HintConfigs hintConfigs;
  ClueConfigs clueConfigs;
  std::vector<MainMenuItem> mainMenuItems;
};

void from_json(const nlohmann::json& j, PrequelGameConfig& config);

}  // namespace Velmora::UI
