// One name table per enum, used by logs (ToText), authored JSON and scene fields alike.
//
// A table sits next to its enum, and an enum that scene data may hold also gets the function the
// scene reader finds it by:
//
//   enum class UIAnimation { None, Fade, Slide, Scale };
//   inline constexpr EnumNames<UIAnimation, 4> UIAnimationNames{{{{UIAnimation::None, "None"}, ...}}};
//   constexpr const auto& EnumNamesOf(UIAnimation) { return UIAnimationNames; }
//
// A number from data is taken only when it is one of the table's values: a cast alone would let
// 2147483647 through to every switch and name lookup downstream.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Host {

template <class E, std::size_t N>
struct EnumNames {
  std::array<std::pair<E, const char*>, N> entries;

  // Unknown values print as their number, so a log line never reads past the table.
  std::string ToText(E value) const {
    for (const auto& [v, name] : entries)
      if (v == value) return name;
    return std::to_string(static_cast<long long>(value));
  }
  // The same for callers that keep a C string: "?" outside the table.
  const char* NameOf(E value) const {
    for (const auto& [v, name] : entries)
      if (v == value) return name;
    return "?";
  }
  bool FromText(std::string_view text, E& out) const {
    for (const auto& [v, name] : entries)
      if (text == name) {
        out = v;
        return true;
      }
    return false;
  }
  bool Has(E value) const {
    for (const auto& [v, name] : entries)
      if (v == value) return true;
    return false;
  }
  // A number read from data: taken only when it is one of the values.
  bool FromNumber(std::int64_t number, E& out) const {
    for (const auto& [v, name] : entries)
      if (static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(v)) == number) {
        out = v;
        return true;
      }
    return false;
  }
  // "None, Fade, Slide, Scale", for error texts.
  std::string NameList() const {
    std::string list;
    for (const auto& [v, name] : entries) {
      if (!list.empty()) list += ", ";
      list += name;
    }
    return list;
  }
};

}  // namespace Host
