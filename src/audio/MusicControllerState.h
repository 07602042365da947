// The sequencer's mark on a playlist controller. Exactly one mark at a time; the values are powers
// of two so "stopped or disabled" is a mask test.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Audio {

enum class MusicControllerState { Disabled = 0, Playing = 1, Fading = 2, FadingOut = 4, FadingIn = 8, Stopped = 16 };

std::string ToText(MusicControllerState state);
bool EnumFromText(std::string_view text, MusicControllerState& out);

}  // namespace Velmora::Audio
