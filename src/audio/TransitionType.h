// How one song gives way to the next: both fades at once, or the old one out before the new one in.
#pragma once

#include <string>
#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::Audio {

enum class TransitionType { CrossFade = 0, FadeOutFadeIn = 1 };
inline constexpr Host::EnumNames<TransitionType, 2> TransitionTypeNames{{{
    {TransitionType::CrossFade, "CrossFade"}, {TransitionType::FadeOutFadeIn, "FadeOutFadeIn"}}}};
constexpr const auto& EnumNamesOf(TransitionType) { return TransitionTypeNames; }

inline std::string ToText(TransitionType type) { return TransitionTypeNames.ToText(type); }
inline bool EnumFromText(std::string_view text, TransitionType& out) { return TransitionTypeNames.FromText(text, out); }

}  // namespace Velmora::Audio
