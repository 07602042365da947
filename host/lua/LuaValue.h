// A value crossing between Lua and C++: nil, a boolean, a number or a text. Nil and "" stay distinct.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Host {

class LuaValue {
 public:
  LuaValue() = default;
  LuaValue(std::nullptr_t) {}
  LuaValue(bool value) : value_(value) {}
  LuaValue(double value) : value_(value) {}
  LuaValue(int value) : value_(static_cast<double>(value)) {}
  LuaValue(std::string value) : value_(std::move(value)) {}
  LuaValue(const char* value) : value_(std::string(value)) {}

  bool IsNil() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }

  // Lua's own truth: only nil and false are false.
  bool IsTruthy() const { return !IsNil() && !(IsBool() && !std::get<bool>(value_)); }

  // The value when it has that kind, else the fallback.
  bool AsBool(bool fallback = false) const { return IsBool() ? std::get<bool>(value_) : fallback; }
  double AsNumber(double fallback = 0) const { return IsNumber() ? std::get<double>(value_) : fallback; }
  const std::string& AsString() const;

  friend bool operator==(const LuaValue&, const LuaValue&) = default;

 private:
  std::variant<std::monostate, bool, double, std::string> value_;
};

using LuaArgs = std::vector<LuaValue>;

}  // namespace Host
