// The per-type name table behind RegisterLuaFunction<T>: the operations of T that dialogue scripts
// may call, by their exact names.
//
// A type that offers Lua functions specialises LuaFunctionTable<T> with a static Methods() listing
// {name, member} pairs; the members take the Lua arguments as they come (strings, booleans, nil) and
// return nothing. The members may be private when the specialisation is a friend of T.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "host/lua/LuaValue.h"

namespace Velmora::Dialogue {

template <class T>
struct LuaFunctionTable {
  using Method = void (T::*)(const Host::LuaArgs&);
  // Types without a table offer nothing.
  static const std::vector<std::pair<std::string_view, Method>>& Methods() {
    static const std::vector<std::pair<std::string_view, Method>> none;
    return none;
  }
};

}  // namespace Velmora::Dialogue
