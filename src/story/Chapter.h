// A chapter of the storyline: its story elements in play order and its dialogue database.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/StoryElement.h"

namespace Velmora::Story {

class Chapter : public StoryElement {
 public:
  std::string dialogueDatabase;  // resource path; empty for none
  std::vector<std::shared_ptr<const StoryElement>> storyElements;
};

}  // namespace Velmora::Story
