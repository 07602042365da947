// What the HUD components ask of the running puzzle, each answer none when no puzzle (or no
// configuration) is there to give one: the bus requests are asked only once they are registered.
#pragma once

namespace Velmora {
struct HintsState;
struct StoryPuzzleState;
}  // namespace Velmora

namespace Velmora::Puzzle {
class PuzzleEngine;
class PuzzleStoryElement;
}  // namespace Velmora::Puzzle

namespace Velmora::UI {

class PrequelGameConfig;

namespace Hud {

const Velmora::Puzzle::PuzzleStoryElement* CurrentPuzzle();
StoryPuzzleState* CurrentPuzzleState();
// The hint record of the puzzle being played.
HintsState* CurrentHintsState();
// The current engine when it is a story puzzle's.
Velmora::Puzzle::PuzzleEngine* CurrentPuzzleEngine();
const PrequelGameConfig* ActiveGameConfig();

}  // namespace Hud
}  // namespace Velmora::UI
