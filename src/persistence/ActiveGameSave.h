// The active slot's save record as the game's record: the one lookup every area uses. Null while no
// save manager runs (a scene check, a test without the start-up); never makes a manager.
#pragma once

#include <memory>

namespace Velmora {

class TolvennsPuzzleGameSave;

TolvennsPuzzleGameSave* ActiveGameSave();
// The same record, shared, for a holder that keeps it past the call.
std::shared_ptr<TolvennsPuzzleGameSave> SharedActiveGameSave();
// Writes the active slot; nothing without a save manager.
void SaveActiveGameSave();

}  // namespace Velmora
