// The direction in which a layout box stacks its children.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora {

enum class LayoutType { Horizontal = 0, Vertical = 1 };
inline constexpr Host::EnumNames<LayoutType, 2> LayoutTypeNames{{{
    {LayoutType::Horizontal, "Horizontal"}, {LayoutType::Vertical, "Vertical"}}}};
constexpr const auto& EnumNamesOf(LayoutType) { return LayoutTypeNames; }

inline bool EnumFromText(std::string_view text, LayoutType& out) { return LayoutTypeNames.FromText(text, out); }

}  // namespace Velmora
