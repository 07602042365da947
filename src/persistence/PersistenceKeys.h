// Bus markers of the save pipeline and the player persistence. Empty types, used only as message keys.
// (Request<IGameService> needs no marker: the service interface is its own key.)
#pragma once

namespace Velmora {

// Request<ICurrentPlayer, std::string>: the current player's name (player persistence).
// Command<ICurrentPlayer, std::string>: set it.
struct ICurrentPlayer {};

class TolvennsPuzzleGameSave;

// Request<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>: the record's story position in the
// active storyline, chapter index << 8 | element index, -1 when not found (storyline manager). The
// save resolver asks it; without a provider story positions count as equal.
struct IComparableStoryPosition {};

// Broadcast<IGameSaveWritten, SlotId>: the slot's record reached the game service without an error
// (the autoplay reports each one, so a crash trial knows what a killed run had confirmed).
struct IGameSaveWritten {};

}  // namespace Velmora
