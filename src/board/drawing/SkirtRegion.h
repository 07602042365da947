// The exposed sides of one piece cell (a side is exposed when the neighbour on it is not a cell of
// the same piece) and the skirt pieces made from them. Sides in grid space: U towards +y, R +x,
// D -y, L -x; the corners are where two sides meet.
#pragma once

#include "host/core/EnumNames.h"

namespace Velmora::Logic::Iso {

enum class SkirtRegion : int { None = 0, U = 1, R = 2, D = 4, L = 8, UR = 3, DR = 6, DL = 12, UL = 9, All = 15 };

constexpr SkirtRegion operator|(SkirtRegion a, SkirtRegion b) { return static_cast<SkirtRegion>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr SkirtRegion operator&(SkirtRegion a, SkirtRegion b) { return static_cast<SkirtRegion>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr SkirtRegion operator~(SkirtRegion a) { return static_cast<SkirtRegion>(~static_cast<int>(a) & 15); }
// Every side of `part` is in `mask`.
constexpr bool Has(SkirtRegion mask, SkirtRegion part) { return (mask & part) == part; }

inline const char* ToText(SkirtRegion r) {
  switch (r) {
    case SkirtRegion::None: return "None";
    case SkirtRegion::U: return "U";
    case SkirtRegion::R: return "R";
    case SkirtRegion::D: return "D";
    case SkirtRegion::L: return "L";
    case SkirtRegion::UR: return "UR";
    case SkirtRegion::DR: return "DR";
    case SkirtRegion::DL: return "DL";
    case SkirtRegion::UL: return "UL";
    case SkirtRegion::All: return "All";
    default: return "?";
  }
}

// Which selection the skirt follows.
enum class SkirtTarget : int { ActiveObject = 0, PersistentTarget = 1 };
inline constexpr Host::EnumNames<SkirtTarget, 2> SkirtTargetNames{{{
    {SkirtTarget::ActiveObject, "ActiveObject"}, {SkirtTarget::PersistentTarget, "PersistentTarget"}}}};
constexpr const auto& EnumNamesOf(SkirtTarget) { return SkirtTargetNames; }

}  // namespace Velmora::Logic::Iso
