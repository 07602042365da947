// Bus markers of the save pipeline and the player persistence. Empty types, used only as message keys.
// (Request<IGameService> needs no marker: the service interface is its own key.)
#pragma once

namespace Velmora {

// Request<ICurrentPlayer, std::string>: the current player's name (player persistence).
// Command<ICurrentPlayer, std::string>: set it.
struct ICurrentPlayer {};

}  // namespace Velmora
