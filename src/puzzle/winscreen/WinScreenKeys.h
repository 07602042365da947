// Bus markers of the win screen. Empty types, used only as message keys.
#pragma once

namespace Velmora::Puzzle {

// Command<IOpenWinScreen>: open the win screen of the current puzzle.
struct IOpenWinScreen {};

// Broadcast<IOpenedWinScreen>: the win screen has opened.
struct IOpenedWinScreen {};

// Broadcast<IWinScreenClosed>: the player closed the win screen.
struct IWinScreenClosed {};

}  // namespace Velmora::Puzzle
