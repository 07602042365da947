#include "host/lua/LuaState.h"

#include <lua.hpp>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>

#include "host/core/Log.h"

namespace Host {

namespace {

// Lua is C: an error inside it is a longjmp, which skips C++ destructors. So no function that may
// raise a Lua error keeps a C++ object with a destructor alive at that point; the trampolines below
// do their C++ work in a helper and raise only after the helper has returned.

const char* const VariableTable = "Variable";

struct BoundFunction {
  std::function<bool()> isAlive;
  LuaState::Function call;
};

void PushValue(lua_State* L, const LuaValue& value) {
  if (value.IsBool()) {
    lua_pushboolean(L, value.AsBool() ? 1 : 0);
  } else if (value.IsNumber()) {
    lua_pushnumber(L, value.AsNumber());
  } else if (value.IsString()) {
    lua_pushlstring(L, value.AsString().data(), value.AsString().size());
  } else {
    lua_pushnil(L);
  }
}

// Tables, functions and the other kinds arrive as nil: the game's functions take plain values only.
LuaValue ReadValue(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: return LuaValue(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER: return LuaValue(static_cast<double>(lua_tonumber(L, index)));
    case LUA_TSTRING: {
      std::size_t length = 0;
      const char* text = lua_tolstring(L, index, &length);
      return LuaValue(std::string(text, length));
    }
    default: return LuaValue();
  }
}

}  // namespace

struct LuaState::Impl {
  lua_State* L = nullptr;
  std::map<std::string, BoundFunction, std::less<>> functions;
  int instructionLimit = DefaultInstructionLimit;
  std::size_t memoryUsed = 0;
  std::size_t memoryLimit = DefaultMemoryLimit;
  int depth = 0;  // protected calls in progress; a registered function may call back into Lua

  static void* Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
    auto* self = static_cast<Impl*>(ud);
    const std::size_t old = ptr ? oldSize : 0;
    if (newSize == 0) {
      std::free(ptr);
      self->memoryUsed -= old;
      return nullptr;
    }
    if (newSize > old && self->memoryUsed - old + newSize > self->memoryLimit) return nullptr;
    void* grown = std::realloc(ptr, newSize);
    if (grown) self->memoryUsed = self->memoryUsed - old + newSize;
    return grown;
  }

  // A script's pcall can catch this error, so once the budget is spent every further instruction
  // raises it again: whatever catches it errs at its next step, until the error leaves the script.
  static void CountHook(lua_State* L, lua_Debug*) {
    lua_sethook(L, &CountHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "the script ran too long and was stopped");
  }

  // Calls the function below `nargs` arguments on the stack; leaves `nresults` values, or the error
  // message, on the stack. Returns whether it succeeded.
  bool ProtectedCall(int nargs, int nresults) {
    if (depth == 0) lua_sethook(L, &CountHook, LUA_MASKCOUNT, instructionLimit);
    ++depth;
    const int status = lua_pcall(L, nargs, nresults, 0);
    --depth;
    if (depth == 0) lua_sethook(L, nullptr, 0, 0);
    return status == LUA_OK;
  }

  // Pops the error message and logs it.
  void LogError(std::string_view where) {
    const char* message = lua_tostring(L, -1);
    Log::ErrorFormat("Lua error in {0}: {1}", where, message ? message : "(error object is not a text)");
    lua_pop(L, 1);  // stack: as before the call
  }

  bool Load(std::string_view code, const char* chunkName, std::string_view where) {
    if (luaL_loadbufferx(L, code.data(), code.size(), chunkName, "t") == LUA_OK) return true;
    LogError(where);
    return false;
  }

  void PushVariableTable() {
    lua_getfield(L, LUA_REGISTRYINDEX, VariableTable);  // stack: +1 the table kept in the registry
  }

  // The C++ half of a bound call. Returns the number of results, or -1 with the message pushed.
  static int CallBound(lua_State* L) {
    auto* self = static_cast<Impl*>(lua_touserdata(L, lua_upvalueindex(1)));
    const char* name = lua_tostring(L, lua_upvalueindex(2));
    std::string failure;
    try {
      auto it = self->functions.find(std::string_view(name));
      if (it == self->functions.end()) {
        failure = Format("Lua function {0} is not registered any more.", name);
      } else if (it->second.isAlive && !it->second.isAlive()) {
        Log::ErrorFormat("Lua function {0} was called after its owner was destroyed.", name);
        lua_pushnil(L);  // stack: args, nil
        return 1;
      } else {
        LuaArgs args;
        const int count = lua_gettop(L);
        args.reserve(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i) args.push_back(ReadValue(L, i));
        // Copied: the function may unregister itself.
        const Function call = it->second.call;
        const LuaValue result = call(args);
        PushValue(L, result);  // stack: args, result
        return 1;
      }
    } catch (const std::exception& e) {
      failure = Format("Lua function {0} failed: {1}", name, e.what());
    } catch (...) {
      failure = Format("Lua function {0} failed.", name);
    }
    lua_pushlstring(L, failure.data(), failure.size());  // stack: args, message
    return -1;
  }

  static int Trampoline(lua_State* L) {
    const int results = CallBound(L);
    if (results < 0) return lua_error(L);  // the message is on top; nothing of C++ is alive here
    return results;
  }

  // print goes to the game's log rather than stdout.
  static int PrintToLog(lua_State* L) {
    const int count = lua_gettop(L);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int i = 1; i <= count; ++i) {
      if (i > 1) luaL_addchar(&buffer, '\t');
      luaL_tolstring(L, i, nullptr);  // stack: ..., text
      luaL_addvalue(&buffer);         // stack: ...
    }
    luaL_pushresult(&buffer);  // stack: args, line
    const char* line = lua_tostring(L, -1);
    Log::Info(std::string("Lua: ") + (line ? line : ""));
    return 0;
  }
};

LuaState::LuaState() : impl_(std::make_unique<Impl>()) {
  lua_State* L = lua_newstate(&Impl::Allocate, impl_.get());
  impl_->L = L;
  // Only these libraries: the base without file access, text, arithmetic and tables.
  luaL_requiref(L, LUA_GNAME, luaopen_base, 1);
  luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
  luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
  luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
  lua_pop(L, 4);  // stack: empty
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_pushcfunction(L, &Impl::PrintToLog);
  lua_setglobal(L, "print");
  // load keeps working for text; a binary chunk is refused whatever mode the script asks for.
  static const char* const textOnlyLoad =
      "local rawload = load\n"
      "load = function(chunk, name, mode, env) return rawload(chunk, name, 't', env) end\n";
  if (luaL_loadbufferx(L, textOnlyLoad, std::strlen(textOnlyLoad), "=sandbox", "t") != LUA_OK ||
      lua_pcall(L, 0, 0, 0) != LUA_OK) {
    Log::Error("Lua: the sandbox could not be set up; load is removed.");
    lua_settop(L, 0);
    lua_pushnil(L);
    lua_setglobal(L, "load");
  }
  lua_newtable(L);                                     // stack: Variable
  lua_pushvalue(L, -1);                                // stack: Variable, Variable
  lua_setfield(L, LUA_REGISTRYINDEX, VariableTable);  // stack: Variable
  lua_setglobal(L, VariableTable);                     // stack: empty
}

LuaState::~LuaState() { lua_close(impl_->L); }

bool LuaState::Run(std::string_view code, std::string_view where) {
  if (code.empty()) return true;
  if (!impl_->Load(code, "=script", where)) return false;  // stack: chunk
  if (impl_->ProtectedCall(0, 0)) return true;              // stack: empty
  impl_->LogError(where);
  return false;
}

LuaValue LuaState::Evaluate(std::string_view expression, std::string_view where) {
  lua_State* L = impl_->L;
  const std::string code = "return " + std::string(expression);
  if (!impl_->Load(code, "=condition", where)) return {};  // stack: chunk
  if (!impl_->ProtectedCall(0, 1)) {
    impl_->LogError(where);
    return {};
  }
  LuaValue value = ReadValue(L, -1);
  if (lua_type(L, -1) == LUA_TTABLE || lua_type(L, -1) == LUA_TFUNCTION) value = LuaValue(true);
  lua_pop(L, 1);  // stack: empty
  return value;
}

bool LuaState::IsTrue(std::string_view condition, std::string_view where) {
  if (condition.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
  return Evaluate(condition, where).IsTruthy();
}

LuaValue LuaState::GetVariable(std::string_view name) const {
  lua_State* L = impl_->L;
  impl_->PushVariableTable();                     // stack: Variable
  lua_pushlstring(L, name.data(), name.size());   // stack: Variable, name
  lua_rawget(L, -2);                              // stack: Variable, value
  LuaValue value = ReadValue(L, -1);
  lua_pop(L, 2);  // stack: empty
  return value;
}

void LuaState::SetVariable(std::string_view name, const LuaValue& value) {
  lua_State* L = impl_->L;
  impl_->PushVariableTable();                    // stack: Variable
  lua_pushlstring(L, name.data(), name.size());  // stack: Variable, name
  PushValue(L, value);                           // stack: Variable, name, value
  lua_rawset(L, -3);                             // stack: Variable
  lua_pop(L, 1);                                 // stack: empty
}

void LuaState::RegisterFunction(std::string name, std::function<bool()> isAlive, Function function) {
  lua_State* L = impl_->L;
  impl_->functions[name] = BoundFunction{std::move(isAlive), std::move(function)};
  lua_pushlightuserdata(L, impl_.get());          // stack: impl
  lua_pushlstring(L, name.data(), name.size());   // stack: impl, name
  lua_pushcclosure(L, &Impl::Trampoline, 2);      // stack: closure
  lua_setglobal(L, name.c_str());                 // stack: empty
}

void LuaState::UnregisterFunction(std::string_view name) {
  auto it = impl_->functions.find(name);
  if (it == impl_->functions.end()) return;
  impl_->functions.erase(it);
  lua_State* L = impl_->L;
  const std::string key(name);
  lua_pushnil(L);                  // stack: nil
  lua_setglobal(L, key.c_str());  // stack: empty
}

bool LuaState::IsFunctionRegistered(std::string_view name) const {
  return impl_->functions.find(name) != impl_->functions.end();
}

void LuaState::SetInstructionLimit(int limit) { impl_->instructionLimit = limit > 0 ? limit : DefaultInstructionLimit; }

}  // namespace Host
