// Bus markers served by the story-puzzle engine. Empty types, used only as message keys.
#pragma once

namespace Velmora::Puzzle {

// Request<ICurrentPuzzle, PuzzleStoryElement*>: the story puzzle being played; provided only while a
// puzzle engine runs, so components outside a puzzle ask IsRequestRegistered first.
struct ICurrentPuzzle {};

}  // namespace Velmora::Puzzle
