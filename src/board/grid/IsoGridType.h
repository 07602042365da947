// Which kind of grid a tile or piece belongs to.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

enum class IsoGridType { Floor = 0, Wall = 1, Land = 2 };

inline constexpr EnumNames<IsoGridType, 3> IsoGridTypeNames{
    {{{IsoGridType::Floor, "Floor"}, {IsoGridType::Wall, "Wall"}, {IsoGridType::Land, "Land"}}}};
constexpr const auto& EnumNamesOf(IsoGridType) { return IsoGridTypeNames; }
inline std::string ToText(IsoGridType t) { return IsoGridTypeNames.ToText(t); }
inline bool EnumFromText(std::string_view text, IsoGridType& out) { return IsoGridTypeNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso
