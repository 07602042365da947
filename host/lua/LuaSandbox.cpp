// The sandbox: the libraries a dialogue script may use, and the guards around what it shares.
//
// Lua is C: an error inside it is a longjmp, which skips C++ destructors. The functions here keep
// no C++ object with a destructor alive where the Lua API may raise.
#include "host/lua/LuaSandbox.h"

#include <lua.hpp>

#include <algorithm>
#include <cstring>
#include <string>

#include "host/core/Log.h"
#include "host/lua/LuaBoundedLibrary.h"
#include "host/lua/LuaBudget.h"

namespace Host {

namespace {

// Registry fields: the game's globals, and the set of tables scripts may not write into.
const char* const GameGlobalsKey = "velmora.globals";
const char* const ReadOnlyKey = "velmora.readonly";

// The first part of a key for an error text; a key that is not a name reads "that name".
const char* KeyName(lua_State* L, int index) {
  return lua_type(L, index) == LUA_TSTRING ? lua_tostring(L, index) : "that name";
}

// __newindex of the globals: a new global of the script's own, unless the name is the game's.
int NewGlobal(lua_State* L) {
  lua_pushvalue(L, 2);  // stack: t, k, v, k
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL)
    return luaL_error(L, "'%s' belongs to the game and cannot be replaced", KeyName(L, 2));
  lua_settop(L, 3);  // stack: t, k, v
  lua_rawset(L, 1);  // stack: t
  return 0;
}

// __newindex of a read-only library; upvalue 1 is its name.
int ReadOnly(lua_State* L) {
  return luaL_error(L, "the %s library belongs to the game and cannot be changed", lua_tostring(L, lua_upvalueindex(1)));
}

// __pairs of a read-only library walks the library itself; upvalues: next, the library.
int LibraryPairs(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));  // stack: proxy, next
  lua_pushvalue(L, lua_upvalueindex(2));  // stack: proxy, next, library
  lua_pushnil(L);                         // stack: proxy, next, library, nil
  return 3;
}

bool IsReadOnly(lua_State* L, int index) {
  lua_getfield(L, LUA_REGISTRYINDEX, ReadOnlyKey);  // stack: ..., readonly
  lua_pushvalue(L, index);                          // stack: ..., readonly, t
  const bool readOnly = lua_rawget(L, -2) != LUA_TNIL;
  lua_pop(L, 2);  // stack: as before
  return readOnly;
}

// rawset, minus the tables that belong to the game and the game's names among the globals.
int GuardedRawSet(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checkany(L, 2);
  luaL_checkany(L, 3);
  if (IsReadOnly(L, 1)) return luaL_error(L, "rawset: that table belongs to the game and cannot be changed");
  lua_pushglobaltable(L);  // stack: t, k, v, _G
  const bool globals = lua_rawequal(L, 1, -1);
  lua_pop(L, 1);  // stack: t, k, v
  if (globals) {
    lua_getfield(L, LUA_REGISTRYINDEX, GameGlobalsKey);  // stack: t, k, v, game
    lua_pushvalue(L, 2);                                 // stack: t, k, v, game, k
    if (lua_rawget(L, -2) != LUA_TNIL)
      return luaL_error(L, "'%s' belongs to the game and cannot be replaced", KeyName(L, 2));
    lua_settop(L, 3);  // stack: t, k, v
  }
  lua_rawset(L, 1);  // stack: t
  return 1;
}

// setmetatable without finalizers: Lua runs __gc with its hooks off, so no budget would bound it.
int GuardedSetMetatable(lua_State* L) {
  if (lua_type(L, 2) == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");  // stack: t, mt, ..., "__gc"
    if (lua_rawget(L, 2) != LUA_TNIL)
      return luaL_error(L, "setmetatable: finalizers (__gc) are not available to dialogue scripts");
  }
  lua_settop(L, 2);                       // stack: t, mt
  lua_pushvalue(L, lua_upvalueindex(1));  // stack: t, mt, setmetatable
  lua_insert(L, 1);                       // stack: setmetatable, t, mt
  lua_call(L, 2, 1);                      // stack: t
  return 1;
}

// The message handler xpcall is given. An error raised by the stopped budget comes from the count
// hook, where Lua runs the handler with hooks off: the script's handler must not run then.
int GuardedHandler(lua_State* L) {
  if (LuaBudget::Of(L).Stopped() != LuaBudget::Stop::None) return 1;  // the message as it is
  lua_pushvalue(L, lua_upvalueindex(1));  // stack: message, handler
  lua_insert(L, 1);                       // stack: handler, message
  lua_call(L, lua_gettop(L) - 1, 1);      // stack: result
  return 1;
}

int GuardedXPCall(lua_State* L) {
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushvalue(L, 2);                        // stack: f, handler, args..., handler
  lua_pushcclosure(L, &GuardedHandler, 1);    // stack: f, handler, args..., guard
  lua_replace(L, 2);                          // stack: f, guard, args...
  lua_pushvalue(L, lua_upvalueindex(1));      // stack: f, guard, args..., xpcall
  lua_insert(L, 1);                           // stack: xpcall, f, guard, args...
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);  // stack: results
  return lua_gettop(L);
}

// load's text pieces from a reader function; the piece stays in the reserved slot 5 meanwhile.
constexpr int ReaderSlot = 5;
const char* ReadPiece(lua_State* L, void*, std::size_t* size) {
  luaL_checkstack(L, 2, "too many nested functions");
  lua_pushvalue(L, 1);  // stack: ..., reader
  lua_call(L, 0, 1);    // stack: ..., piece
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    *size = 0;
    return nullptr;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
  lua_replace(L, ReaderSlot);  // stack: as before
  const char* piece = lua_tolstring(L, ReaderSlot, size);
  LuaBudget::Of(L).Charge(L, static_cast<double>(*size) / LuaBudget::SourceBytesPerUnit);
  return piece;
}

// load(chunk [, name [, mode [, env]]]): text only, whatever mode is asked for, since a binary chunk
// bypasses every check the compiler makes. The chunk gets env only when one is passed (a passed nil
// included, as in Lua); otherwise it sees the globals.
int GuardedLoad(lua_State* L) {
  std::size_t length = 0;
  const char* text = lua_tolstring(L, 1, &length);
  const char* name = luaL_optstring(L, 2, text ? text : "=(load)");
  const int env = lua_isnone(L, 4) ? 0 : 4;
  int status = LUA_OK;
  if (text) {
    LuaBudget::Of(L).Charge(L, static_cast<double>(length) / LuaBudget::SourceBytesPerUnit);
    status = luaL_loadbufferx(L, text, length, name, "t");  // stack: args, chunk or message
  } else {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_settop(L, ReaderSlot);                               // stack: args, reserved slot
    status = lua_load(L, &ReadPiece, nullptr, name, "t");    // stack: args, chunk or message
  }
  if (status != LUA_OK) {
    luaL_pushfail(L);   // stack: ..., message, fail
    lua_insert(L, -2);  // stack: ..., fail, message
    return 2;
  }
  if (env) {
    lua_pushvalue(L, env);                         // stack: ..., chunk, env
    if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);  // stack: ..., chunk
  }
  return 1;
}

int GuardedCollectGarbage(lua_State* L) {
  const char* option = luaL_optstring(L, 1, "collect");
  if (std::strcmp(option, "collect") == 0 || std::strcmp(option, "step") == 0) {
    LuaBudget& budget = LuaBudget::Of(L);
    budget.Charge(L, static_cast<double>(budget.MemoryUsed()) / LuaBudget::BytesPerUnit);
  } else if (std::strcmp(option, "count") != 0 && std::strcmp(option, "isrunning") != 0) {
    // Stopping or retuning the collector would change every later conversation's state.
    return luaL_error(L, "collectgarbage('%s') is not available to dialogue scripts", option);
  }
  lua_pushvalue(L, lua_upvalueindex(1));  // stack: args, collectgarbage
  lua_insert(L, 1);                       // stack: collectgarbage, args
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// No Lua call may be made while the text is copied: it is the one C++ object here.
void WriteLogLine(const char* text, std::size_t length) noexcept {
  try {
    std::string line = "Lua: ";
    line.append(text, std::min<std::size_t>(length, LuaSandbox::LongestLogText));
    if (length > static_cast<std::size_t>(LuaSandbox::LongestLogText)) line += "...";
    Log::Info(std::move(line));
  } catch (...) {
    // A line the log could not take is lost; the script goes on.
  }
}

// print goes to the game's log rather than stdout.
int PrintToLog(lua_State* L) {
  const int count = lua_gettop(L);
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) luaL_addchar(&buffer, '\t');
    luaL_tolstring(L, i, nullptr);  // stack: ..., text
    luaL_addvalue(&buffer);         // stack: ...
  }
  luaL_pushresult(&buffer);  // stack: args, line
  std::size_t length = 0;
  const char* line = lua_tolstring(L, -1, &length);
  WriteLogLine(line, length);
  return 0;
}

// Replaces global `name` with `function`, which gets the original as upvalue 1.
void Guard(lua_State* L, const char* name, lua_CFunction function) {
  lua_getglobal(L, name);              // stack: original
  lua_pushcclosure(L, function, 1);    // stack: guard
  lua_setglobal(L, name);              // stack: empty
}

// Replaces library global `name` with an empty read-only table that reads through to it.
void MakeReadOnly(lua_State* L, int game, int readOnly, const char* name) {
  lua_newtable(L);                          // stack: proxy
  lua_newtable(L);                          // stack: proxy, mt
  lua_getfield(L, game, name);              // stack: proxy, mt, library
  lua_setfield(L, -2, "__index");           // stack: proxy, mt
  lua_pushstring(L, name);                  // stack: proxy, mt, name
  lua_pushcclosure(L, &ReadOnly, 1);        // stack: proxy, mt, readOnly
  lua_setfield(L, -2, "__newindex");        // stack: proxy, mt
  lua_getfield(L, game, "next");            // stack: proxy, mt, next
  lua_getfield(L, game, name);              // stack: proxy, mt, next, library
  lua_pushcclosure(L, &LibraryPairs, 2);    // stack: proxy, mt, pairs
  lua_setfield(L, -2, "__pairs");           // stack: proxy, mt
  lua_pushboolean(L, 0);                    // stack: proxy, mt, false
  lua_setfield(L, -2, "__metatable");       // stack: proxy, mt
  lua_setmetatable(L, -2);                  // stack: proxy
  lua_pushvalue(L, -1);                     // stack: proxy, proxy
  lua_pushboolean(L, 1);                    // stack: proxy, proxy, true
  lua_rawset(L, readOnly);                  // stack: proxy
  lua_setfield(L, game, name);              // stack: empty
}

// A metatable whose only field hides it: setmetatable then refuses to replace it.
void ProtectMetatable(lua_State* L, int index) {
  const int target = lua_absindex(L, index);
  if (!lua_getmetatable(L, target)) {
    lua_newtable(L);  // stack: ..., mt
    lua_pushvalue(L, -1);
    lua_setmetatable(L, target);
  }
  lua_pushboolean(L, 0);               // stack: ..., mt, false
  lua_setfield(L, -2, "__metatable");  // stack: ..., mt
  lua_pop(L, 1);                       // stack: ...
}

}  // namespace

void LuaSandbox::Open(lua_State* L) {
  luaL_requiref(L, LUA_GNAME, luaopen_base, 1);
  luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
  luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
  luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
  lua_settop(L, 0);  // stack: empty
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_pushcfunction(L, &PrintToLog);
  lua_setglobal(L, "print");
  lua_pushcfunction(L, &GuardedLoad);
  lua_setglobal(L, "load");
  lua_pushcfunction(L, &GuardedRawSet);
  lua_setglobal(L, "rawset");
  Guard(L, "xpcall", &GuardedXPCall);
  Guard(L, "setmetatable", &GuardedSetMetatable);
  Guard(L, "collectgarbage", &GuardedCollectGarbage);
  LuaBoundedLibrary::Wrap(L);

  lua_newtable(L);                                    // stack: Variable
  ProtectMetatable(L, -1);
  lua_pushvalue(L, -1);                               // stack: Variable, Variable
  lua_setfield(L, LUA_REGISTRYINDEX, VariableKey);    // stack: Variable
  lua_setglobal(L, VariableKey);                      // stack: empty

  // The string metatable is shared by every text: its __index stays the string library itself.
  lua_pushliteral(L, "");  // stack: ""
  ProtectMetatable(L, -1);
  lua_pop(L, 1);  // stack: empty

  // Every global so far is the game's: moved into the game's table, which the globals read through.
  lua_pushglobaltable(L);  // stack: _G
  const int globals = lua_gettop(L);
  lua_newtable(L);  // stack: _G, game
  const int game = lua_gettop(L);
  lua_pushnil(L);  // stack: _G, game, nil
  while (lua_next(L, globals)) {  // stack: _G, game, k, v
    lua_pushvalue(L, -2);          // stack: _G, game, k, v, k
    lua_insert(L, -2);             // stack: _G, game, k, k, v
    lua_rawset(L, game);           // stack: _G, game, k
  }
  lua_pushnil(L);  // stack: _G, game, nil
  while (lua_next(L, globals)) {  // clearing a field during the walk is allowed
    lua_pop(L, 1);                 // stack: _G, game, k
    lua_pushvalue(L, -1);          // stack: _G, game, k, k
    lua_pushnil(L);                // stack: _G, game, k, k, nil
    lua_rawset(L, globals);        // stack: _G, game, k
  }
  lua_newtable(L);  // stack: _G, game, readonly
  const int readOnly = lua_gettop(L);
  for (const char* name : {LUA_STRLIBNAME, LUA_MATHLIBNAME, LUA_TABLIBNAME}) MakeReadOnly(L, game, readOnly, name);
  lua_pushvalue(L, game);  // stack: _G, game, readonly, game
  lua_pushboolean(L, 1);   // stack: _G, game, readonly, game, true
  lua_rawset(L, readOnly);  // stack: _G, game, readonly
  lua_setfield(L, LUA_REGISTRYINDEX, ReadOnlyKey);  // stack: _G, game

  lua_newtable(L);                      // stack: _G, game, mt
  lua_pushvalue(L, game);               // stack: _G, game, mt, game
  lua_setfield(L, -2, "__index");       // stack: _G, game, mt
  lua_pushvalue(L, game);               // stack: _G, game, mt, game
  lua_pushcclosure(L, &NewGlobal, 1);   // stack: _G, game, mt, newGlobal
  lua_setfield(L, -2, "__newindex");    // stack: _G, game, mt
  lua_pushboolean(L, 0);                // stack: _G, game, mt, false
  lua_setfield(L, -2, "__metatable");   // stack: _G, game, mt
  lua_setmetatable(L, globals);         // stack: _G, game
  lua_setfield(L, LUA_REGISTRYINDEX, GameGlobalsKey);  // stack: _G
  lua_pop(L, 1);                                       // stack: empty
}

void LuaSandbox::SetGameGlobal(lua_State* L, const char* name) {
  lua_getfield(L, LUA_REGISTRYINDEX, GameGlobalsKey);  // stack: value, game
  lua_insert(L, -2);                                   // stack: game, value
  lua_setfield(L, -2, name);                           // stack: game (no metatable: a raw set)
  lua_pop(L, 1);                                       // stack: empty
  lua_pushglobaltable(L);    // stack: _G
  lua_pushstring(L, name);   // stack: _G, name
  lua_pushnil(L);            // stack: _G, name, nil
  lua_rawset(L, -3);         // stack: _G (raw: the globals' __newindex would refuse the game's name)
  lua_pop(L, 1);             // stack: empty
}

}  // namespace Host
