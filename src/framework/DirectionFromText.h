// Reading a Direction by its name ("UP"), for authored JSON; the names are the ones ToText prints.
#pragma once

#include <string_view>

#include "framework/Direction.h"

namespace Velmora {

inline bool EnumFromText(std::string_view text, Direction& out) {
  for (int i = 0; i < 10; ++i)
    if (text == ToText(static_cast<Direction>(i))) {
      out = static_cast<Direction>(i);
      return true;
    }
  return false;
}

}  // namespace Velmora
