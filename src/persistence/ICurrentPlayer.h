// Bus marker: Request<ICurrentPlayer, std::string> gives the current player's name and
// Command<ICurrentPlayer, std::string> sets it (player persistence).
#pragma once

namespace Velmora {

struct ICurrentPlayer {};

}  // namespace Velmora
