// What one dialogue condition costs the game, next to bare Lua 5.4 running the same chunk compiled
// once: the game's condition is the runtime's own path (DialogueScriptCache, compiled at the first
// evaluation, then a budgeted, protected call of the cached chunk), the bare one a lua_pcall of a
// chunk kept in the registry. The goal is at most three times the bare cost.
//
// `bench_DialogueConditionBench --probe game|bare N` runs no benchmark: it evaluates the condition N
// times with callgrind's collection switched on around the loop only, for tools/callgrind-lua.
//
// The bare baseline is the one place outside host/lua that calls Lua itself: it measures Lua alone.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <lua.hpp>
#include <memory>
#include <string_view>

#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "support/ProbeMain.h"

namespace {

constexpr const char* Condition = "Variable['asked'] ~= true";

// The runtime with one entry whose condition is the benchmark's, compiled by a first evaluation.
class GameCondition {
 public:
  GameCondition() {
    database_ = Host::DialogueDatabase::Parse(
        std::string(R"({"conversations": [{"id": 1, "title": "Bench", "entries": [{"id": 0}, {"id": 1, "conditions": ")") +
            Condition + R"("}]}]})",
        "Bench");
    runtime_.AddDatabase(database_);
    conversation_ = &database_->Conversations().front();
    entry_ = &conversation_->entries.back();
    Evaluate();
  }
  bool Evaluate() { return runtime_.scripts().AreConditionsTrue(database_, *conversation_, *entry_); }

 private:
  Host::DialogueManager runtime_;
  std::shared_ptr<const Host::DialogueDatabase> database_;
  const Host::Conversation* conversation_ = nullptr;
  const Host::DialogueEntry* entry_ = nullptr;
};

// Lua with its base library and a `Variable` table, the condition's chunk compiled once.
class BareCondition {
 public:
  BareCondition() : L_(luaL_newstate()) {
    luaL_requiref(L_, LUA_GNAME, luaopen_base, 1);
    lua_pop(L_, 1);
    lua_newtable(L_);
    lua_setglobal(L_, "Variable");
    luaL_loadstring(L_, (std::string("return ") + Condition).c_str());
    ref_ = luaL_ref(L_, LUA_REGISTRYINDEX);
  }
  ~BareCondition() { lua_close(L_); }
  bool Evaluate() {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, ref_);
    if (lua_pcall(L_, 0, 1, 0) != LUA_OK) {
      lua_pop(L_, 1);
      return false;
    }
    const bool truth = lua_toboolean(L_, -1) != 0;
    lua_pop(L_, 1);
    return truth;
  }

 private:
  lua_State* L_;
  int ref_ = LUA_NOREF;
};

void DialogueConditionInTheGame(benchmark::State& state) {
  GameCondition condition;
  for (auto _ : state) benchmark::DoNotOptimize(condition.Evaluate());
}
BENCHMARK(DialogueConditionInTheGame);

void DialogueConditionInBareLua(benchmark::State& state) {
  BareCondition condition;
  for (auto _ : state) benchmark::DoNotOptimize(condition.Evaluate());
}
BENCHMARK(DialogueConditionInBareLua);

template <class Condition>
int Measure(int count) {
  Condition condition;
  int holds = 0;
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < count; ++i) holds += condition.Evaluate() ? 1 : 0;
  CALLGRIND_TOGGLE_COLLECT;
  return holds;
}

int Probe(std::string_view kind, int count) {
  Host::Log::SetEcho(false);
  int holds = 0;
  if (kind == "game") {
    holds = Measure<GameCondition>(count);
  } else if (kind == "bare") {
    holds = Measure<BareCondition>(count);
  } else {
    std::fprintf(stderr, "probe: unknown kind (game, bare)\n");
    return 2;
  }
  std::printf("probe %.*s: %d conditions, %d held\n", static_cast<int>(kind.size()), kind.data(), count, holds);
  return holds == count ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return Bench::MainWithProbe(argc, argv, "game|bare", &Probe); }
