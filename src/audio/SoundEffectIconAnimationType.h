// How a comic sound icon moves when it appears.
#pragma once

#include <string>
#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::Audio {

// Names the two icon movements and converts them to and from text through one shared table.
enum class SoundEffectIconAnimationType { Shake = 0, Grow = 1 };
// The count has to match the rows, so a new movement needs both changed.
inline constexpr Host::EnumNames<SoundEffectIconAnimationType, 2> SoundEffectIconAnimationTypeNames{{{
    {SoundEffectIconAnimationType::Shake, "Shake"}, {SoundEffectIconAnimationType::Grow, "Grow"}}}};
// Only the argument's type matters: it selects this enum's table among the overloads.
constexpr const auto& EnumNamesOf(SoundEffectIconAnimationType) { return SoundEffectIconAnimationTypeNames; }

inline std::string ToText(SoundEffectIconAnimationType type) { return SoundEffectIconAnimationTypeNames.ToText(type); }
inline bool EnumFromText(std::string_view text, SoundEffectIconAnimationType& out) { return SoundEffectIconAnimationTypeNames.FromText(text, out); }

}  // namespace Velmora::Audio
