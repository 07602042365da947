// Bus markers of the clue panel. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Command<IShowClues>: show the clue panel again at its current clue and mode.
// Command<IShowClues, int, bool>: show it at clue focusClueId (1-based; -1 keeps the current clue),
// with every clue (showAllClues) or one.
struct IShowClues {};

}  // namespace Velmora::UI
