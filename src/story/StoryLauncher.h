// Starts the storyline at a named element from the command line (`--story "Puzzle 2.1"`): when the
// save already stands at that element, it resumes there from the save (a puzzle at its saved flow
// state and placement); otherwise the story jumps there and starts it afresh.
#pragma once

#include <string>

namespace Velmora::Story {

class StoryLauncher {
 public:
  // False (logged) when the storyline has no element of that id or nothing runs the story.
  static bool StartStory(const std::string& storyElementId);
  // Whether an engine other than the one current at the start is current and has finished starting.
  static bool StoryRunning();
};

}  // namespace Velmora::Story
