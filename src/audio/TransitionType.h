// How one song gives way to the next: both fades at once, or the old one out before the new one in.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Audio {

enum class TransitionType { CrossFade = 0, FadeOutFadeIn = 1 };

std::string ToText(TransitionType type);
bool EnumFromText(std::string_view text, TransitionType& out);

}  // namespace Velmora::Audio
