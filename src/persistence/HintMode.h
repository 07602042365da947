// Whether hints are offered; kept in the player's settings.
#pragma once

namespace Velmora {

enum class HintMode { On = 0, Off = 1 };

inline const char* ToText(HintMode mode) { return mode == HintMode::On ? "On" : mode == HintMode::Off ? "Off" : "?"; }

}  // namespace Velmora
