// Positional text formatting for the game's fixed texts: "{0} of {1}". Never throws on authored text.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Host {

// ToText turns a value into the text a log line or label shows. Numbers print in their shortest
// round-trip form (1 for 1.0f, 0.5 for 0.5f), booleans as True/False, as the game's texts expect.
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(char c) { return std::string(1, c); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }

template <class T>
  requires std::is_arithmetic_v<T>
std::string ToText(T value) {
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return "?";
  return std::string(buffer.data(), end);
}

template <class T>
  requires std::is_enum_v<T>
std::string ToText(T value) {
  // Enums with a name table provide their own ToText overload (found by argument-dependent lookup);
  // this fallback prints the number.
  return ToText(static_cast<std::underlying_type_t<T>>(value));
}

template <class T>
  requires requires(const T& t) { t.ToString(); }
std::string ToText(const T& value) {
  return value.ToString();
}

// Replaces every "{N}" with the N-th argument's text. "{{" and "}}" are literal braces. A placeholder
// without an argument, or a malformed one, is copied through unchanged.
std::string FormatList(std::string_view format, const std::string* args, std::size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(format, nullptr, 0);
  } else {
    const std::array<std::string, sizeof...(Args)> texts{ToText(args)...};
    return FormatList(format, texts.data(), texts.size());
  }
}

}  // namespace Host
