// The states a gesture passes; POSSIBLE comes first in time although its value is after CHANGED.
#pragma once

namespace Velmora::Input {

enum class GestureState { READY = 0, BEGAN = 1, CHANGED = 2, POSSIBLE = 3, ENDED = 4, FAILED = 5 };

const char* ToText(GestureState state);

}  // namespace Velmora::Input
