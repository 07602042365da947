// The game's one Lua interpreter: a sandbox for the dialogue data's conditions and scripts.
//
// Only the base library (without dofile and loadfile; load reads text chunks only), string, math and
// table are open; io, os, package and debug do not exist. The global table `Variable` holds the
// dialogue variables. C++ functions are registered by name, bound to a live owner: once the owner is
// gone a call logs one error and returns nil. Every call into Lua is protected and stops after an
// instruction budget, so a runaway script ends with one error line and never unwinds through the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/lua/LuaValue.h"
#include "host/objects/Handle.h"

namespace Host {

class LuaState {
 public:
  static constexpr int DefaultInstructionLimit = 1'000'000;
  // Scripts get this much memory in all; an allocation past it fails like any Lua memory error.
  static constexpr std::size_t DefaultMemoryLimit = 64u << 20;

  using Function = std::function<LuaValue(const LuaArgs&)>;

  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // `where` names the caller in error lines ("conversation "Intro" entry 12 script").
  // Runs a chunk; false (with one error line) when it does not compile, fails or runs too long.
  bool Run(std::string_view code, std::string_view where);
  // The value of an expression; nil (with one error line) on any failure.
  LuaValue Evaluate(std::string_view expression, std::string_view where);
  // A condition: an empty text is true; a failure logs its error and counts as false.
  bool IsTrue(std::string_view condition, std::string_view where);

  LuaValue GetVariable(std::string_view name) const;
  void SetVariable(std::string_view name, const LuaValue& value);

  // Registers `name` as a Lua global function; an empty `isAlive` means it has no owner to outlive.
  // While `isAlive` answers false a call logs
  // "Lua function {0} was called after its owner was destroyed." and returns nil. Registering a name
  // again replaces the earlier binding.
  void RegisterFunction(std::string name, std::function<bool()> isAlive, Function function);
  template <class T>
  void RegisterFunction(std::string name, Handle<T> owner, std::function<LuaValue(T&, const LuaArgs&)> function) {
    RegisterFunction(
        std::move(name), [owner] { return !owner.IsEmpty(); },
        [owner, function = std::move(function)](const LuaArgs& args) {
          T* target = owner.Get();
          return target ? function(*target, args) : LuaValue();
        });
  }
  // Removes the global; a Lua reference kept to it reports an error when called.
  void UnregisterFunction(std::string_view name);
  bool IsFunctionRegistered(std::string_view name) const;

  void SetInstructionLimit(int limit);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Host
