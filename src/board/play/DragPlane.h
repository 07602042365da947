// The axis-aligned iso plane a planar drag moves an object across, named by the two axes it spans.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

enum class DragPlane { XZ = 0, XY = 1, YZ = 2 };

inline constexpr EnumNames<DragPlane, 3> DragPlaneNames{{{{DragPlane::XZ, "XZ"}, {DragPlane::XY, "XY"}, {DragPlane::YZ, "YZ"}}}};
constexpr const auto& EnumNamesOf(DragPlane) { return DragPlaneNames; }
inline std::string ToText(DragPlane p) { return DragPlaneNames.ToText(p); }
inline bool EnumFromText(std::string_view text, DragPlane& out) { return DragPlaneNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso
