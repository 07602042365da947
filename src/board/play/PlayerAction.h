// What the player (or a script acting for them) does to a piece.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora {

// Lists the player actions and converts them to and from text, both ways through one table, so the
// two directions can't drift apart.
enum class PlayerAction {
  Place = 0, Remove = 1, Rotate = 2, Stack = 3, Unstack = 4, Select = 5, SoftSelect = 6, HardSelect = 7,
  PlaceAndSoftSelect = 8, PlaceAndHardSelect = 9
};

// The count of 10 must match the enum: a new action needs its own entry here and a higher count,
// or its text can't be found.
inline constexpr EnumNames<PlayerAction, 10> PlayerActionNames{{{
    {PlayerAction::Place, "Place"}, {PlayerAction::Remove, "Remove"}, {PlayerAction::Rotate, "Rotate"},
    {PlayerAction::Stack, "Stack"}, {PlayerAction::Unstack, "Unstack"}, {PlayerAction::Select, "Select"},
    {PlayerAction::SoftSelect, "SoftSelect"}, {PlayerAction::HardSelect, "HardSelect"},
    {PlayerAction::PlaceAndSoftSelect, "PlaceAndSoftSelect"}, {PlayerAction::PlaceAndHardSelect, "PlaceAndHardSelect"}}}};
inline std::string ToText(PlayerAction a) { return PlayerActionNames.ToText(a); }
inline bool EnumFromText(std::string_view text, PlayerAction& out) { return PlayerActionNames.FromText(text, out); }

}  // namespace Velmora
