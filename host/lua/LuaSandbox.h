// The sandbox the game's Lua interpreter runs dialogue scripts in, built once in a fresh state.
//
// Open: the base library (without dofile and loadfile), string, math and table; nothing that reaches
// files, processes or the debug interface. Scripts can neither replace nor poison what the game and
// later conversations rely on:
// - the game's globals (the libraries, the base functions, `Variable`, `_G` and every function the
//   game registers) live in a table of their own behind the globals' metatable: reading them works
//   as ever, assigning one (also through rawset) is an error; a script's own globals stay its own;
// - the libraries are read-only, and the string, globals and `Variable` metatables are protected;
// - finalizers (__gc) are refused, since Lua runs them with its hooks off, out of any budget;
// - load reads text only and gives the chunk the globals unless an environment is passed;
// - xpcall's message handler does not run once the call is stopped (it would run with hooks off);
// - collectgarbage only counts and collects, and print writes one bounded line to the game's log.
// Only the interpreter (host/lua) sees this header.
#pragma once

struct lua_State;

namespace Host {

class LuaSandbox {
 public:
  // Registry field of the `Variable` table (the one both sides share).
  static constexpr const char* VariableKey = "Variable";
  // The longest line print writes and the longest error text the bridge logs.
  static constexpr int LongestLogText = 2000;

  // Builds the sandbox; raises on a memory error, so call it inside a protected call.
  static void Open(lua_State* L);
  // Sets the game global `name` to the value on top of the stack (popped); a nil value removes it.
  // A script's own global of that name goes, so the game's is what scripts see.
  static void SetGameGlobal(lua_State* L, const char* name);
};

}  // namespace Host
