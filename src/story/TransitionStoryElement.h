// A step between two story elements; a soft one changes the puzzle inside the running puzzle engine.
#pragma once

#include "framework/StoryElement.h"

namespace Velmora::Story {

class TransitionStoryElement : public StoryElement {
 public:
  bool softTransition = false;
};

}  // namespace Velmora::Story
