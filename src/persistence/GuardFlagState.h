// A guard flag's mark in puzzle 5-2.
#pragma once

namespace Velmora {

enum class GuardFlagState { Neutral = 0, Guard = 1, Clear = 2 };

inline const char* ToText(GuardFlagState state) {
  switch (state) {
    case GuardFlagState::Neutral: return "Neutral";
    case GuardFlagState::Guard: return "Guard";
    case GuardFlagState::Clear: return "Clear";
  }
  return "?";
}

}  // namespace Velmora
