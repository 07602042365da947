// Names of the gesture states.
#include "input/GestureState.h"

namespace Velmora::Input {

// Maps a state to a string literal, which callers must not free; a value outside the enum falls
// past the switch to READY.
const char* ToText(GestureState state) {
  switch (state) {
    case GestureState::READY: return "READY";
    case GestureState::BEGAN: return "BEGAN";
    case GestureState::CHANGED: return "CHANGED";
    case GestureState::POSSIBLE: return "POSSIBLE";
    case GestureState::ENDED: return "ENDED";
    case GestureState::FAILED: return "FAILED";
  }
  return "READY";
}

}  // namespace Velmora::Input
