// Which comic sound icon to show.
#pragma once

#include <string>
#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::Audio {

// Lists the kinds of sound icon and converts them to and from text through one shared table.
enum class SoundEffectIconType { Shock = 0, Bell = 1, Rustle = 2, Gurgle = 3, Question = 4 };
// A new kind needs a row here and a higher count, or the table has no name for it.
inline constexpr Host::EnumNames<SoundEffectIconType, 5> SoundEffectIconTypeNames{{{
    {SoundEffectIconType::Shock, "Shock"}, {SoundEffectIconType::Bell, "Bell"},
    {SoundEffectIconType::Rustle, "Rustle"}, {SoundEffectIconType::Gurgle, "Gurgle"},
    {SoundEffectIconType::Question, "Question"}}}};
constexpr const auto& EnumNamesOf(SoundEffectIconType) { return SoundEffectIconTypeNames; }

inline std::string ToText(SoundEffectIconType type) { return SoundEffectIconTypeNames.ToText(type); }
// The result arrives through out; the return value passes on the table's answer.
inline bool EnumFromText(std::string_view text, SoundEffectIconType& out) { return SoundEffectIconTypeNames.FromText(text, out); }

}  // namespace Velmora::Audio
