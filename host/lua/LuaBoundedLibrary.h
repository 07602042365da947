// The library functions whose C-side work grows with their arguments (patterns, repetitions, table
// shifts and moves, sorting, conversions) wrapped so that they charge the call's budget first: work
// that does not fit is refused with the stop error before it starts. Whatever allocates is charged by
// the allocator already; these are the ones that can spin without allocating.
#pragma once

struct lua_State;

namespace Host {

class LuaBoundedLibrary {
 public:
  // Wraps the functions in the opened string and table libraries and in the globals. Raises on a
  // memory error: call it inside a protected call.
  static void Wrap(lua_State* L);
};

}  // namespace Host
