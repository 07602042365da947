// The active slot's save record as the game's record, for the puzzle's components; null while no
// save manager runs (a scene check, a test without the start-up). Never makes a manager.
#pragma once

namespace Velmora {
class TolvennsPuzzleGameSave;
}

namespace Velmora::Puzzle {

TolvennsPuzzleGameSave* ActiveGameSave();
// Writes the active slot; nothing without a save manager.
void SaveActiveGameSave();

}  // namespace Velmora::Puzzle
