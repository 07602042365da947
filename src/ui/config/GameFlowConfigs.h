// Scene names, the storyline and the extras content of the game's configuration.
#pragma once

#include <string>
#include <vector>

#include "ui/config/StoryElementReplayItem.h"
#include "ui/config/TolvennAwarenessItem.h"

namespace Velmora::UI {

struct GameFlowConfigs {
  std::string mainMenuSceneName = "Main Menu";
  std::string unlocksSceneName = "Unlocks";
  std::vector<StoryElementReplayItem> chapterUnlockItems;
  bool unlockAchievements = true;
  std::string factsSceneName = "Tolvenn Fact";
  std::string factsDialogueDatabase;
  std::vector<TolvennAwarenessItem> awarenessItems;
  // Resource path of the storyline asset; empty for none.
  std::string storyline;
  bool loadDirectlyIntoPuzzle = false;
  // Resource name under "Story/Puzzles/".
  std::string directLoadPuzzleName;
};

}  // namespace Velmora::UI
