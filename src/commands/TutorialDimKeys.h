// Bus markers of the tutorial's world dimming, sent by the staging commands here and handled by the
// tutorial's dimming. Empty types, used only as message keys.
#pragma once

namespace Velmora {

// Command<IBringPuzzlePieceAboveWorldDim, std::string>: lift the named piece above the world dim.
struct IBringPuzzlePieceAboveWorldDim {};
// Command<ISendPuzzlePieceBehindWorldDim, std::string>: put the named piece back behind it.
struct ISendPuzzlePieceBehindWorldDim {};

}  // namespace Velmora
