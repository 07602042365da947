// The six places of the dialogue stage: three on the left of the screen, three on the right.
//
// Left: values below 3. Partners: LeftPrimary with LeftSecondary, RightPrimary with RightSecondary;
// the solo places have none. The win screen's puppet configuration uses the same values.
#pragma once

#include <optional>
#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::Dialogue {

enum class DialogueSlot {
  LeftPrimary = 0,
  LeftSecondary = 1,
  LeftSolo = 2,
  RightPrimary = 3,
  RightSecondary = 4,
  RightSolo = 5,
};
inline constexpr Host::EnumNames<DialogueSlot, 6> DialogueSlotNames{{{
    {DialogueSlot::LeftPrimary, "LeftPrimary"}, {DialogueSlot::LeftSecondary, "LeftSecondary"},
    {DialogueSlot::LeftSolo, "LeftSolo"}, {DialogueSlot::RightPrimary, "RightPrimary"},
    {DialogueSlot::RightSecondary, "RightSecondary"}, {DialogueSlot::RightSolo, "RightSolo"}}}};
constexpr const auto& EnumNamesOf(DialogueSlot) { return DialogueSlotNames; }

inline const char* ToText(DialogueSlot slot) { return DialogueSlotNames.NameOf(slot); }
inline bool EnumFromText(std::string_view text, DialogueSlot& out) { return DialogueSlotNames.FromText(text, out); }

// The short ids the dialogue data's staging scripts use ("LP", "LS", "L", "RP", "RS", "R"), exact
// and case-sensitive; anything else is no slot.
inline std::optional<DialogueSlot> SlotFromScriptId(std::string_view id) {
  static constexpr std::string_view ids[] = {"LP", "LS", "L", "RP", "RS", "R"};
  for (int i = 0; i < 6; ++i)
    if (id == ids[i]) return static_cast<DialogueSlot>(i);
  return std::nullopt;
}

}  // namespace Velmora::Dialogue
