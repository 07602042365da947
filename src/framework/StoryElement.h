// One element of the storyline (a puzzle, a cutscene, a transition or a chapter), known by its id.
// Story elements are authored, read-only assets shared by everything that references them.
#pragma once

#include <string>

namespace Velmora::Story {

class StoryElement {
 public:
  virtual ~StoryElement() = default;

  std::string nameId;  // unique within the storyline; the value saves store
};

}  // namespace Velmora::Story
