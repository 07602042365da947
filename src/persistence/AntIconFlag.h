// The player's mark on an ant mound in the tutorial's second part.
#pragma once

namespace Velmora {

enum class AntIconFlag { Neutral = 0, Tasty = 1, Nasty = 2 };

inline const char* ToText(AntIconFlag flag) {
  switch (flag) {
    case AntIconFlag::Neutral: return "Neutral";
    case AntIconFlag::Tasty: return "Tasty";
    case AntIconFlag::Nasty: return "Nasty";
  }
  return "?";
}

}  // namespace Velmora
