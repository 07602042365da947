// Library wrappers that charge their work before the library function runs.
//
// A wrapper reads only what its cost needs, never raises on a bad argument (the library function
// reports those as it always does, by its name: the registry's loaded-modules table keeps the
// originals so the error names them "string.rep" and not "?"), charges, then calls the original
// with the arguments as they came.
#include "host/lua/LuaBoundedLibrary.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "host/lua/LuaBudget.h"
#include "host/lua/LuaPatternCost.h"

namespace Host {

namespace {

using Cost = double (*)(lua_State* L);
using Use = LuaPatternCost::Use;

// Below this many units a pattern's pessimistic bound is charged as it is; above, the runs of its
// repeated items are measured first (a pass over the text each) for a bound near the real work.
constexpr double CheapPattern = 4096;

template <Cost cost>
int Costed(lua_State* L) {
  LuaBudget::Of(L).Charge(L, cost(L));
  const int count = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));  // stack: args, original
  lua_insert(L, 1);                       // stack: original, args
  lua_call(L, count, LUA_MULTRET);        // stack: results
  return lua_gettop(L);
}

// A text argument as the library reads it (a number converts in place, as it would there).
std::string_view Text(lua_State* L, int index) {
  const int type = lua_type(L, index);
  if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
  std::size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  return {text, length};
}

double Integer(lua_State* L, int index, double fallback) {
  if (lua_isnoneornil(L, index)) return fallback;
  int isNumber = 0;
  const lua_Integer value = lua_tointegerx(L, index, &isNumber);
  return isNumber ? static_cast<double>(value) : fallback;
}

// The length the table functions use (its __len when it has one); 0 for what they will refuse.
double Length(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE && !lua_getmetatable(L, index)) return 0;
  if (lua_type(L, index) != LUA_TTABLE) lua_pop(L, 1);  // stack: as it came
  return static_cast<double>(luaL_len(L, index));
}

// Lua's start position: 1-based, negative from the end, clamped to the text; 0-based here.
std::size_t Start(lua_State* L, int index, std::size_t length) {
  const double init = Integer(L, index, 1);
  const double len = static_cast<double>(length);
  if (init > 0) return static_cast<std::size_t>(std::min(len, init - 1));
  if (init == 0 || -init > len) return 0;
  return static_cast<std::size_t>(len + init);
}

double Elements(double count) { return std::max(0.0, count) / LuaBudget::ElementsPerUnit; }

double Pattern(lua_State* L, Use use, int initIndex) {
  const std::string_view subject = Text(L, 1), pattern = Text(L, 2);
  const std::size_t init = initIndex ? Start(L, initIndex, subject.size()) : 0;
  // Reading the pattern is work too, whatever the text: a long one in a loop would spin here.
  LuaBudget::Of(L).Charge(L, static_cast<double>(pattern.size()) / LuaBudget::ScannedBytesPerUnit);
  if (use == Use::Find && (lua_toboolean(L, 4) || !LuaPatternCost::HasSpecials(pattern)))
    return LuaPatternCost::PlainSteps(subject.size() - init, pattern.size()) / LuaBudget::BytesPerUnit;
  const double pessimistic = LuaPatternCost::Steps(subject, pattern, init, use, false) / LuaBudget::PatternStepsPerUnit;
  if (pessimistic <= CheapPattern) return pessimistic;
  // Measuring the runs is a pass over the text per repeated item: paid first, like the match.
  LuaBudget& budget = LuaBudget::Of(L);
  budget.Charge(L, static_cast<double>(LuaPatternCost::RepeatedItems(pattern)) * static_cast<double>(subject.size() - init) /
                       LuaBudget::ScannedBytesPerUnit);
  const double cap = budget.Remaining() * LuaBudget::PatternStepsPerUnit;
  return LuaPatternCost::Steps(subject, pattern, init, use, true, cap) / LuaBudget::PatternStepsPerUnit;
}

double FindCost(lua_State* L) { return Pattern(L, Use::Find, 3); }
double MatchCost(lua_State* L) { return Pattern(L, Use::Match, 3); }
double GMatchCost(lua_State* L) { return Pattern(L, Use::GMatch, 3); }  // every iteration, paid up front
double GSubCost(lua_State* L) { return Pattern(L, Use::GSub, 0); }

// Each copy is a step even when it copies nothing: ("").rep(1e15) would spin without allocating.
// The bytes copied are charged by the allocation of the result.
constexpr double CopiesPerUnit = 8;
double RepCost(lua_State* L) { return std::max(0.0, Integer(L, 2, 0)) / CopiesPerUnit; }

double InsertCost(lua_State* L) { return lua_gettop(L) == 3 ? Elements(Length(L, 1)) : 0; }
double RemoveCost(lua_State* L) { return Elements(Length(L, 1)); }
double MoveCost(lua_State* L) {
  const double first = Integer(L, 2, 1), last = Integer(L, 3, 0);
  return last >= first ? Elements(last - first + 1) : 0;
}
double SortCost(lua_State* L) {
  const double n = Length(L, 1);
  return n > 1 ? Elements(n * std::log2(n) * 2) : 0;
}
double ConcatCost(lua_State* L) {
  const double first = Integer(L, 3, 1);
  const double last = lua_isnoneornil(L, 4) ? Length(L, 1) : Integer(L, 4, 0);
  return Elements(last - first + 1);
}
double UnpackCost(lua_State* L) {
  const double first = Integer(L, 2, 1);
  const double last = lua_isnoneornil(L, 3) ? Length(L, 1) : Integer(L, 3, 0);
  return Elements(last - first + 1);
}

// Reading digits and format options walks the text without allocating.
double TextWalkCost(lua_State* L) {
  if (lua_type(L, 1) != LUA_TSTRING) return 0;  // tonumber takes a number as it is
  return static_cast<double>(Text(L, 1).size()) / LuaBudget::BytesPerUnit * 4;
}
double FormatWalkCost(lua_State* L) { return static_cast<double>(Text(L, 1).size()); }

struct Wrapper {
  const char* name;
  lua_CFunction function;
};

// Replaces each named function of the table on top of the stack with its wrapper, and keeps the
// originals in the loaded-modules entry `module` for the library's error messages.
void WrapTable(lua_State* L, const char* module, const Wrapper* wrappers, std::size_t count) {
  const int table = lua_gettop(L);
  lua_getfield(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);  // stack: table, loaded
  lua_newtable(L);                                       // stack: table, loaded, originals
  for (std::size_t i = 0; i < count; ++i) {
    lua_getfield(L, table, wrappers[i].name);           // stack: ..., originals, original
    lua_pushvalue(L, -1);                               // stack: ..., originals, original, original
    lua_setfield(L, -3, wrappers[i].name);              // stack: ..., originals, original
    lua_pushcclosure(L, wrappers[i].function, 1);       // stack: ..., originals, wrapper
    lua_setfield(L, table, wrappers[i].name);           // stack: ..., originals
  }
  lua_setfield(L, -2, module);  // stack: table, loaded
  lua_pop(L, 1);                // stack: table
}

}  // namespace

void LuaBoundedLibrary::Wrap(lua_State* L) {
  static const Wrapper strings[] = {
      {"find", &Costed<FindCost>},     {"match", &Costed<MatchCost>},         {"gmatch", &Costed<GMatchCost>},
      {"gsub", &Costed<GSubCost>},     {"rep", &Costed<RepCost>},             {"pack", &Costed<FormatWalkCost>},
      {"unpack", &Costed<FormatWalkCost>}, {"packsize", &Costed<FormatWalkCost>},
  };
  static const Wrapper tables[] = {
      {"insert", &Costed<InsertCost>}, {"remove", &Costed<RemoveCost>}, {"move", &Costed<MoveCost>},
      {"sort", &Costed<SortCost>},     {"concat", &Costed<ConcatCost>}, {"unpack", &Costed<UnpackCost>},
  };
  static const Wrapper globals[] = {{"tonumber", &Costed<TextWalkCost>}};
  lua_getglobal(L, LUA_STRLIBNAME);  // stack: string
  WrapTable(L, "string", strings, std::size(strings));
  lua_pop(L, 1);                     // stack: empty
  lua_getglobal(L, LUA_TABLIBNAME);  // stack: table
  WrapTable(L, "table", tables, std::size(tables));
  lua_pop(L, 1);  // stack: empty
  lua_pushglobaltable(L);  // stack: _G
  WrapTable(L, "_G", globals, std::size(globals));
  lua_pop(L, 1);  // stack: empty
}

}  // namespace Host
