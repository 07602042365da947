/*
 * Lends a value's text without copying it.
 */
#include "host/lua/LuaValue.h"

namespace Host {

const std::string& LuaValue::AsString() const {
  // Static, so the returned reference outlives the call.
  static const std::string empty;
  return IsString() ? std::get<std::string>(value_) : empty;
}

}  // namespace Host
