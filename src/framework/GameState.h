// The life-cycle values every engine broadcasts under its own type (Broadcast<ThatEngine, GameState>).
#pragma once

#include <cstdint>

namespace Velmora {

enum class GameState : std::int32_t { Init = 0, Start = 1, Stop = 2, Pause = 3, Resume = 4, Save = 5, Reset = 6 };

const char* ToText(GameState state);

}  // namespace Velmora
