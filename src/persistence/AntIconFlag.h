// The player's mark on an ant mound in the tutorial's second part.
#pragma once

#include <string_view>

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

// The exact declared name, letter case included; numbers are not names.
inline bool EnumFromText(std::string_view text, AntIconFlag& out) {
  for (AntIconFlag flag : {AntIconFlag::Neutral, AntIconFlag::Tasty, AntIconFlag::Nasty})
    if (text == ToText(flag)) {
      out = flag;
      return true;
    }
  return false;
}

}  // namespace Velmora
