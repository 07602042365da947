// Which comic sound icon to show.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Audio {

enum class SoundEffectIconType { Shock = 0, Bell = 1, Rustle = 2, Gurgle = 3, Question = 4 };

std::string ToText(SoundEffectIconType type);
bool EnumFromText(std::string_view text, SoundEffectIconType& out);

}  // namespace Velmora::Audio
