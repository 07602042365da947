// The authored order of the game: chapters of story elements.
//
// JSON: { "chapters": [ { "nameId": "Chapter 1", "dialogueDatabase": "",
//           "storyElements": [ { "kind": "Puzzle", "nameId": "Puzzle 1.1" },
//                              { "kind": "Transition", "nameId": "To 1.2", "softTransition": true },
//                              { "puzzle": "Story/Puzzles/1-2" },
//                              { "kind": "Cutscene", "nameId": "Cutscene 1.1", "cutsceneScene": "..." } ] } ] }
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "story/Chapter.h"

namespace Velmora::Story {

class Storyline {
 public:
  std::vector<std::shared_ptr<const Chapter>> chapters;
};

void from_json(const nlohmann::json& j, Storyline& storyline);

// Reads an element of a chapter by its "kind" ("Puzzle", "Cutscene", "Transition"), or the puzzle
// element a resource path names ({"puzzle": "Story/Puzzles/1-1"}, shared with every other reader of
// that path). Throws std::invalid_argument on a fault.
std::shared_ptr<const StoryElement> StoryElementFromJson(const nlohmann::json& j);

}  // namespace Velmora::Story
