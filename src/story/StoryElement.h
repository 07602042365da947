// One element of the storyline (a puzzle, a cutscene, a transition or a chapter), known by its id.
// Story elements are authored, read-only assets shared by everything that references them.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Velmora::Story {

class StoryElement {
 public:
  virtual ~StoryElement() = default;

  std::string nameId;  // unique within the storyline; the value saves store
};

// Reads an element of a chapter by its "kind" ("Puzzle", "Cutscene", "Transition"), or the puzzle
// element a resource path names ({"puzzle": "Story/Puzzles/1-1"}, shared with every other reader of
// that path). Throws std::invalid_argument on a fault.
std::shared_ptr<const StoryElement> StoryElementFromJson(const nlohmann::json& j);

}  // namespace Velmora::Story
