// The game's one Lua interpreter: a sandbox for the dialogue data's conditions and scripts.
//
// The sandbox (LuaSandbox.h) opens the base library (without dofile and loadfile; load reads text
// only), string, math and table; io, os, package and debug do not exist. The global table `Variable`
// holds the dialogue variables; it, the libraries and the game's registered functions cannot be
// replaced by scripts. C++ functions are registered by name, bound to a live owner: once the owner is
// gone a call logs one error and returns nil.
//
// Every call into Lua, the game's own (variables, registration, compiling) as well as scripts and
// conditions, runs protected and within a budget (LuaBudget.h): an instruction budget that C-side
// work is charged to as well, a wall-clock deadline and a memory limit. A script that fails or runs
// too long ends with one error line naming where it came from and never unwinds through the game; a
// panic handler is the last resort should an error escape anyway (it switches the interpreter off).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/lua/LuaValue.h"
#include "host/objects/Handle.h"

namespace Host {

class LuaState {
 public:
  static constexpr int DefaultInstructionLimit = 1'000'000;
  // Scripts get this much memory in all; an allocation past it fails like any Lua memory error.
  static constexpr std::size_t DefaultMemoryLimit = 64u << 20;
  // However little work a call does, it stops once it has run this long.
  static constexpr std::chrono::milliseconds DefaultTimeLimit{200};

  using Function = std::function<LuaValue(const LuaArgs&)>;
  // A chunk compiled once and kept in the state until released; Invalid when it did not compile.
  enum class Chunk : int { Invalid = 0 };

  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // `where` names the caller in error lines ("conversation "Intro" entry 12 script").
  // Runs a chunk; false (with one error line) when it does not compile, fails or runs too long.
  bool Run(std::string_view code, std::string_view where);
  // The value of an expression; nil (with one error line) on any failure. A table or a function
  // reads as nil, as everywhere values cross (IsTrue answers by Lua's truth).
  LuaValue Evaluate(std::string_view expression, std::string_view where);
  // A condition: an empty text is true; a failure logs its error and counts as false.
  bool IsTrue(std::string_view condition, std::string_view where);

  // Compiled once, run many times. A condition is an expression (give it only non-empty text).
  // A text that does not compile logs one error and gives Invalid.
  Chunk CompileScript(std::string_view code, std::string_view where);
  Chunk CompileCondition(std::string_view condition, std::string_view where);
  // `where()` gives the text of the error line; it is asked only on failure.
  template <class Where>
  bool Run(Chunk chunk, Where&& where) {
    if (CallChunk(chunk, nullptr)) return true;
    LogFailure(where());
    return false;
  }
  template <class Where>
  bool IsTrue(Chunk chunk, Where&& where) {
    bool truth = false;
    if (CallChunk(chunk, &truth)) return truth;
    LogFailure(where());
    return false;
  }
  void Release(Chunk chunk);

  LuaValue GetVariable(std::string_view name) const;
  // False (with one error line) when the interpreter could not store it.
  bool SetVariable(std::string_view name, const LuaValue& value);

  // Registers `name` as a Lua global function; an empty `isAlive` means it has no owner to outlive.
  // While `isAlive` answers false a call logs
  // "Lua function {0} was called after its owner was destroyed." and returns nil. Registering a name
  // again replaces the earlier binding; scripts cannot replace it.
  void RegisterFunction(std::string name, std::function<bool()> isAlive, Function function);
  template <class T>
  void RegisterFunction(std::string name, Handle<T> owner, std::function<LuaValue(T&, const LuaArgs&)> function) {
    RegisterFunction(
        std::move(name), [owner] { return !owner.IsEmpty(); },
        [owner, function = std::move(function)](const LuaArgs& args) {
          // Held for the whole call: the function may destroy what owns it.
          const std::shared_ptr<T> keep = owner.Weak().lock();
          T* target = owner.Get();
          return target ? function(*target, args) : LuaValue();
        });
  }
  // Removes the global; a Lua reference kept to it reports an error when called.
  void UnregisterFunction(std::string_view name);
  bool IsFunctionRegistered(std::string_view name) const;

  void SetInstructionLimit(int limit);
  void SetTimeLimit(std::chrono::milliseconds limit);

  struct Impl;

 private:
  // Runs the chunk within the budget; on failure the message waits for LogFailure.
  bool CallChunk(Chunk chunk, bool* truth);
  void LogFailure(std::string_view where);

  std::unique_ptr<Impl> impl_;
};

}  // namespace Host
