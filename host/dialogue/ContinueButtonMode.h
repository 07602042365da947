// When the player has to press continue to move a conversation on.
#pragma once

#include <string_view>

namespace Host {

// Never: a line moves on by itself once its sequence has finished. Always: every line waits for a
// continue (the player's button, or the sequence's Continue()).
enum class ContinueButtonMode { Never = 0, Always = 1 };

const char* ToText(ContinueButtonMode mode);
bool EnumFromText(std::string_view text, ContinueButtonMode& out);

}  // namespace Host
