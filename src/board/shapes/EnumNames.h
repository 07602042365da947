// One name table per enum, used by logs (ToText) and authored JSON (EnumFromText) alike.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Velmora {

// A table of (value, name) pairs; lookups in both directions. Unknown values print as their number.
template <class E, std::size_t N>
struct EnumNames {
  std::array<std::pair<E, const char*>, N> entries;

  std::string ToText(E value) const {
    for (const auto& [v, name] : entries)
      if (v == value) return name;
    return std::to_string(static_cast<int>(value));
  }
  bool FromText(std::string_view text, E& out) const {
    for (const auto& [v, name] : entries)
      if (text == name) {
        out = v;
        return true;
      }
    return false;
  }
};

}  // namespace Velmora
