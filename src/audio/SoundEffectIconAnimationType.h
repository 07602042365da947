// How a comic sound icon moves when it appears.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Audio {

enum class SoundEffectIconAnimationType { Shake = 0, Grow = 1 };

std::string ToText(SoundEffectIconAnimationType type);
bool EnumFromText(std::string_view text, SoundEffectIconAnimationType& out);

}  // namespace Velmora::Audio
