// How a looping tween starts its next pass: again from the start, or back the way it came.
#pragma once

#include <string_view>

namespace Host {

enum class LoopType { Restart, Yoyo };

const char* ToText(LoopType type);
bool EnumFromText(std::string_view text, LoopType& out);

}  // namespace Host
