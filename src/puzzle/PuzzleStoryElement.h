// The authored description of one story puzzle.
#pragma once

#include "story/StoryElement.h"

namespace Velmora::Puzzle {

class PuzzleStoryElement : public Story::StoryElement {};

}  // namespace Velmora::Puzzle
