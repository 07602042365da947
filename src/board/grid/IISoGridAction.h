// The board change reported with every IIsoGrid broadcast.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso {

// The stack actions repeat the single-piece ones in the same order, 5 higher: Move 0 and MoveStack
// 5, Stable 4 and StackStable 9. Keep the numbers paired when adding one.
enum class IISoGridAction {
  Move = 0, Place = 1, Remove = 2, Rotate = 3, Stable = 4, MoveStack = 5, PlaceStack = 6, RemoveStack = 7,
  RotateStack = 8, StackStable = 9
};

// The 10 counts the entries, so it grows with the enum and this list.
inline constexpr EnumNames<IISoGridAction, 10> IISoGridActionNames{{{
    {IISoGridAction::Move, "Move"}, {IISoGridAction::Place, "Place"}, {IISoGridAction::Remove, "Remove"},
    {IISoGridAction::Rotate, "Rotate"}, {IISoGridAction::Stable, "Stable"}, {IISoGridAction::MoveStack, "MoveStack"},
    {IISoGridAction::PlaceStack, "PlaceStack"}, {IISoGridAction::RemoveStack, "RemoveStack"},
    {IISoGridAction::RotateStack, "RotateStack"}, {IISoGridAction::StackStable, "StackStable"}}}};
inline std::string ToText(IISoGridAction a) { return IISoGridActionNames.ToText(a); }

}  // namespace Velmora::Logic::Iso
