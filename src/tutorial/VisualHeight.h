// How high a tutorial piece cell's graphic stands; a tall cell can hide the short one behind it.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::Tutorial {

enum class VisualHeight { Short = 0, Tall = 1 };
inline constexpr Host::EnumNames<VisualHeight, 2> VisualHeightNames{{{
    {VisualHeight::Short, "Short"}, {VisualHeight::Tall, "Tall"}}}};
constexpr const auto& EnumNamesOf(VisualHeight) { return VisualHeightNames; }

inline const char* ToText(VisualHeight height) { return VisualHeightNames.NameOf(height); }
inline bool EnumFromText(std::string_view text, VisualHeight& out) { return VisualHeightNames.FromText(text, out); }

}  // namespace Velmora::Tutorial
