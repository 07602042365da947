// Bus markers of the tutorial's world dimming. Empty types, used only as message keys.
#pragma once

namespace Velmora {

// Command<IBringPuzzlePieceAboveWorldDim, std::string>: lift the named piece above the world dim.
struct IBringPuzzlePieceAboveWorldDim {};
// Command<ISendPuzzlePieceBehindWorldDim, std::string>: put the named piece back behind it.
struct ISendPuzzlePieceBehindWorldDim {};

}  // namespace Velmora
