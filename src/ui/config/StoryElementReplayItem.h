// One replayable story start of the extras screen's story tab.
#pragma once

#include <string>

namespace Velmora::UI {

struct StoryElementReplayItem {
  std::string description;
  std::string unlockedThumbnail;
  std::string lockedThumbnail;
  std::string storyElementToReplay;  // nameId of the element in the storyline
};

}  // namespace Velmora::UI
