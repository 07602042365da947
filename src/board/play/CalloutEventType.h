// The four actions of the piece callout's buttons.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Logic::Iso::Puzzle {

// Names the button actions and ties each to the text used for it in data.
enum class CalloutEventType { Remove = 0, Rotate = 1, Stack = 2, Unstack = 3 };

// The 4 is the row count; a new action needs its own row and a higher count.
inline constexpr EnumNames<CalloutEventType, 4> CalloutEventTypeNames{{{{CalloutEventType::Remove, "Remove"},
    {CalloutEventType::Rotate, "Rotate"}, {CalloutEventType::Stack, "Stack"}, {CalloutEventType::Unstack, "Unstack"}}}};
// The argument's value is unused; its type selects this table.
constexpr const auto& EnumNamesOf(CalloutEventType) { return CalloutEventTypeNames; }
inline std::string ToText(CalloutEventType t) { return CalloutEventTypeNames.ToText(t); }
inline bool EnumFromText(std::string_view text, CalloutEventType& out) { return CalloutEventTypeNames.FromText(text, out); }

}  // namespace Velmora::Logic::Iso::Puzzle
