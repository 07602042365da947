// The interpreter's calls: every one protected and budgeted, values across the border, bound functions.
#include "host/lua/LuaState.h"

#include <lua.hpp>

#include <csetjmp>
#include <cstdint>
#include <algorithm>
#include <exception>
#include <map>

#include "host/core/Log.h"
#include "host/lua/LuaBudget.h"
#include "host/lua/LuaSandbox.h"

namespace Host {

namespace {

// Lua is C: an error inside it is a longjmp, which skips C++ destructors. So no function that may
// raise a Lua error keeps a C++ object with a destructor alive at that point: the C++ work of a call
// is done in a helper that has returned before anything is pushed that may fail, and the game's own
// API calls run as small C bodies inside lua_pcall that read their arguments through a pointer.

struct BoundFunction {
  std::function<bool()> isAlive;
  LuaState::Function call;
};

// Raises only a memory error (a text to push).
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

// The one reading of a Lua value, for arguments, variables and results alike. Tables, functions and
// the other kinds arrive as nil: the game's side takes plain values only. Never raises: a number is
// read without converting it, and only a text's own bytes are copied.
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

// The error object on top, as a text for the log. Never raises: a number is formatted here rather
// than converted by Lua (which would allocate outside any protected call).
std::string ErrorText(lua_State* L) {
  std::string message;
  if (lua_type(L, -1) == LUA_TSTRING) {
    std::size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    message.assign(text, std::min<std::size_t>(length, LuaSandbox::LongestLogText));
    if (length > static_cast<std::size_t>(LuaSandbox::LongestLogText)) message += "...";
  } else if (lua_type(L, -1) == LUA_TNUMBER) {
    message = Format("{0}", static_cast<double>(lua_tonumber(L, -1)));
  } else {
    message = "(error object is not a text)";
  }
  return message;
}

}  // namespace

struct LuaState::Impl {
  LuaBudget budget{DefaultMemoryLimit};
  lua_State* L = nullptr;
  std::map<std::string, BoundFunction, std::less<>> functions;
  int instructionLimit = DefaultInstructionLimit;
  std::chrono::milliseconds timeLimit = DefaultTimeLimit;
  int depth = 0;  // calls in progress; a registered function may call back into Lua
  // Set by the panic handler: the state can no longer be trusted, so nothing runs in it any more.
  bool broken = false;
  std::jmp_buf* panicJump = nullptr;
  std::string failure;  // the message of the last failed call, until it is logged
  // A bound call's result and failure, kept here so nothing of C++ dies when pushing them fails.
  LuaValue pendingResult;
  std::string pendingFailure;
  // A script failed with its memory nearly full: it is made room for once the failure is logged.
  bool reclaimPending = false;

  static Impl& Of(lua_State* L) { return **static_cast<Impl**>(lua_getextraspace(L)); }

  // Runs `work`, which makes the calls into Lua, with the panic handler's way back set. Nothing in
  // `work` may keep a C++ object with a destructor alive across a Lua API call.
  template <class F>
  bool Guarded(F&& work) {
    if (broken) {
      failure = "the interpreter was switched off after an internal fault";
      return false;
    }
    std::jmp_buf here;
    std::jmp_buf* const outer = panicJump;
    panicJump = &here;
    volatile bool completed = false;
    if (setjmp(here) == 0) {
      work();
      completed = true;
    } else {
      broken = true;
      failure = "the interpreter was switched off after an internal fault";
    }
    panicJump = outer;
    return completed;
  }

  // lua_pcall within the call's budget: the function and `nargs` arguments are on the stack. On
  // success `nresults` values are left; on failure nothing, and the message is in `failure`.
  // `script`: the call runs authored Lua (it gets the scripts' memory, not the game's reserve).
  bool Call(int nargs, int nresults, bool script) {
    const bool outermost = depth == 0;
    if (outermost) budget.Begin(instructionLimit, timeLimit);
    const bool reserve = budget.UsesHostReserve();
    budget.UseHostReserve(!script);
    ++depth;
    const int status = lua_pcall(L, nargs, nresults, 0);  // stack: results, or the message
    --depth;
    budget.UseHostReserve(reserve);
    const bool stopped = budget.Stopped() != LuaBudget::Stop::None;
    if (status != LUA_OK || stopped) {
      // A stopped call fails even when it returned: "return xpcall(spin, h)" is a tail call, so no
      // instruction of the chunk is left to raise the stop after xpcall has caught it.
      failure = stopped ? budget.StopMessage() : ErrorText(L);
      lua_pop(L, status != LUA_OK ? 1 : nresults);  // stack: as before the call
      if (script && outermost && IsMemoryNearlyFull(budget)) reclaimPending = true;
    }
    if (outermost) budget.End();
    return status == LUA_OK && !stopped;
  }

  // A C body of the game's own: `body(L)` gets `data` as its only argument.
  bool CallBody(lua_CFunction body, void* data, int nresults) {
    if (!lua_checkstack(L, 2 + nresults)) {
      failure = "the interpreter's stack is full";
      return false;
    }
    lua_pushcfunction(L, body);  // stack: body
    lua_pushlightuserdata(L, data);  // stack: body, data
    return Call(1, nresults, false);
  }

  void LogFailure(std::string_view where) {
    Log::ErrorFormat("Lua error in {0}: {1}", where, failure);
    failure.clear();
    if (reclaimPending) Reclaim();
  }

  static bool IsMemoryNearlyFull(const LuaBudget& budget) { return budget.MemoryUsed() > budget.MemoryLimit() / 10 * 9; }

  // Garbage first; when the scripts' own globals still hold nearly all their memory, those go too
  // (the game's globals and `Variable` stay), or every later script would fail for want of it.
  void Reclaim() {
    reclaimPending = false;
    bool cleared = false;
    Guarded([&] { CallBody(&Impl::ReclaimBody, &cleared, 0); });
    if (cleared) Log::Warning("Lua: scripts filled their memory and kept it; their own globals are cleared.");
  }
  static int ReclaimBody(lua_State* L) {
    lua_gc(L, LUA_GCCOLLECT);
    if (!IsMemoryNearlyFull(LuaBudget::Of(L))) return 0;
    lua_pushglobaltable(L);  // stack: data, _G
    lua_pushnil(L);          // stack: data, _G, nil
    while (lua_next(L, -2)) {  // stack: data, _G, k, v
      lua_pop(L, 1);           // stack: data, _G, k
      lua_pushvalue(L, -1);    // stack: data, _G, k, k
      lua_pushnil(L);          // stack: data, _G, k, k, nil
      lua_rawset(L, -4);       // stack: data, _G, k
    }
    lua_gc(L, LUA_GCCOLLECT);
    *static_cast<bool*>(lua_touserdata(L, 1)) = true;
    return 0;
  }

  // The one way out of an error that escaped every protected call: one line, then back to the
  // entry that made the call (the state is switched off). Without an entry Lua aborts.
  static int Panic(lua_State* L) {
    Impl& self = Of(L);
    ReportPanic(L);
    if (self.panicJump) std::longjmp(*self.panicJump, 1);
    return 0;
  }
  static void ReportPanic(lua_State* L) noexcept {
    try {
      Log::ErrorFormat("Lua: an error escaped the interpreter's protection ({0}); scripts are switched off.",
                       ErrorText(L));
    } catch (...) {
    }
  }

  // The C++ half of a bound call, done before anything is pushed: the result or failure waits in
  // pendingResult / pendingFailure. Returns false for a failure.
  static bool CallBound(lua_State* L) {
    Impl& self = Of(L);
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    try {
      auto it = self.functions.find(std::string_view(name));
      if (it == self.functions.end()) {
        self.pendingFailure = Format("Lua function {0} is not registered any more.", name);
        return false;
      }
      if (it->second.isAlive && !it->second.isAlive()) {
        Log::ErrorFormat("Lua function {0} was called after its owner was destroyed.", name);
        self.pendingResult = LuaValue();
        return true;
      }
      LuaArgs args;
      const int count = lua_gettop(L);
      args.reserve(static_cast<std::size_t>(count));
      for (int i = 1; i <= count; ++i) args.push_back(ReadValue(L, i));
      // Copied: the function may unregister itself.
      const Function call = it->second.call;
      self.pendingResult = call(args);
      return true;
    } catch (const std::exception& e) {
      self.pendingFailure = Format("Lua function {0} failed: {1}", name, e.what());
    } catch (...) {
      self.pendingFailure = Format("Lua function {0} failed.", name);
    }
    return false;
  }

  // Nothing of C++ is alive here when a push fails.
  static int Trampoline(lua_State* L) {
    Impl& self = Of(L);
    if (!CallBound(L)) {
      lua_pushlstring(L, self.pendingFailure.data(), self.pendingFailure.size());  // stack: args, message
      return lua_error(L);
    }
    PushValue(L, self.pendingResult);  // stack: args, result
    self.pendingResult = LuaValue();
    return 1;
  }

  // --- The game's own calls, as C bodies. Each reads its arguments from the light userdata.

  static int OpenBody(lua_State* L) {
    LuaSandbox::Open(L);
    return 0;
  }

  struct CompileCall {
    std::string_view code;
    const char* name;
    int ref;
  };
  static int CompileBody(lua_State* L) {
    auto* call = static_cast<CompileCall*>(lua_touserdata(L, 1));
    if (luaL_loadbufferx(L, call->code.data(), call->code.size(), call->name, "t") != LUA_OK)
      return lua_error(L);                       // the message is on top
    call->ref = luaL_ref(L, LUA_REGISTRYINDEX);  // stack: data
    return 0;
  }
  // Leaves the compiled chunk as the result.
  static int LoadBody(lua_State* L) {
    auto* call = static_cast<CompileCall*>(lua_touserdata(L, 1));
    if (luaL_loadbufferx(L, call->code.data(), call->code.size(), call->name, "t") != LUA_OK) return lua_error(L);
    return 1;  // stack: data, chunk
  }
  static int ReleaseBody(lua_State* L) {
    luaL_unref(L, LUA_REGISTRYINDEX, static_cast<int>(reinterpret_cast<std::intptr_t>(lua_touserdata(L, 1))));
    return 0;
  }

  struct VariableCall {
    std::string_view name;
    const LuaValue* value;
  };
  // Leaves the value as the result.
  static int GetVariableBody(lua_State* L) {
    auto* call = static_cast<VariableCall*>(lua_touserdata(L, 1));
    lua_getfield(L, LUA_REGISTRYINDEX, LuaSandbox::VariableKey);  // stack: data, Variable
    lua_pushlstring(L, call->name.data(), call->name.size());     // stack: data, Variable, name
    lua_rawget(L, -2);                                            // stack: data, Variable, value
    return 1;
  }
  static int SetVariableBody(lua_State* L) {
    auto* call = static_cast<VariableCall*>(lua_touserdata(L, 1));
    lua_getfield(L, LUA_REGISTRYINDEX, LuaSandbox::VariableKey);  // stack: data, Variable
    lua_pushlstring(L, call->name.data(), call->name.size());     // stack: data, Variable, name
    PushValue(L, *call->value);                                   // stack: data, Variable, name, value
    lua_rawset(L, -3);                                            // stack: data, Variable
    return 0;
  }

  // Sets the game global to a bound closure, or removes it (unregister).
  struct GlobalCall {
    const char* name;
    bool bind;
  };
  static int GlobalBody(lua_State* L) {
    auto* call = static_cast<GlobalCall*>(lua_touserdata(L, 1));
    if (call->bind) {
      lua_pushstring(L, call->name);              // stack: data, name
      lua_pushcclosure(L, &Impl::Trampoline, 1);  // stack: data, closure
    } else {
      lua_pushnil(L);  // stack: data, nil
    }
    LuaSandbox::SetGameGlobal(L, call->name);  // stack: data
    return 0;
  }
};

LuaState::LuaState() : impl_(std::make_unique<Impl>()) {
  lua_State* L = lua_newstate(&LuaBudget::Allocate, &impl_->budget);
  impl_->L = L;
  if (!L) {
    impl_->broken = true;
    Log::Error("Lua: the interpreter could not be created; scripts are switched off.");
    return;
  }
  *static_cast<Impl**>(lua_getextraspace(L)) = impl_.get();
  lua_atpanic(L, &Impl::Panic);
  impl_->budget.Attach(L);
  const bool opened = impl_->Guarded([&] {
    if (!impl_->CallBody(&Impl::OpenBody, nullptr, 0)) impl_->broken = true;
  });
  if (!opened || impl_->broken) {
    Log::ErrorFormat("Lua: the sandbox could not be set up ({0}); scripts are switched off.", impl_->failure);
    impl_->broken = true;
  }
}

LuaState::~LuaState() {
  // A state a panic left behind may be inconsistent; it is left to the process rather than walked.
  // Otherwise closing runs no script: the sandbox allows no finalizers.
  if (impl_->L && !impl_->broken) lua_close(impl_->L);
}

bool LuaState::Run(std::string_view code, std::string_view where) {
  if (code.empty()) return true;
  Impl& impl = *impl_;
  bool ok = false;
  impl.Guarded([&] {
    Impl::CompileCall compile{code, "=script", 0};
    if (!impl.CallBody(&Impl::LoadBody, &compile, 1)) return;  // stack: chunk
    ok = impl.Call(0, 0, true);                                // stack: empty
  });
  if (!ok) impl.LogFailure(where);
  return ok;
}

LuaValue LuaState::Evaluate(std::string_view expression, std::string_view where) {
  Impl& impl = *impl_;
  const std::string code = "return " + std::string(expression);
  LuaValue value;
  bool ok = false;
  impl.Guarded([&] {
    Impl::CompileCall compile{code, "=condition", 0};
    if (!impl.CallBody(&Impl::LoadBody, &compile, 1)) return;  // stack: chunk
    if (!impl.Call(0, 1, true)) return;                        // stack: value
    ok = true;
    value = ReadValue(impl.L, -1);
    lua_pop(impl.L, 1);  // stack: empty
  });
  if (!ok) impl.LogFailure(where);
  return value;
}

bool LuaState::IsTrue(std::string_view condition, std::string_view where) {
  if (condition.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
  Impl& impl = *impl_;
  const std::string code = "return " + std::string(condition);
  bool ok = false, truth = false;
  impl.Guarded([&] {
    Impl::CompileCall compile{code, "=condition", 0};
    if (!impl.CallBody(&Impl::LoadBody, &compile, 1)) return;  // stack: chunk
    if (!impl.Call(0, 1, true)) return;                        // stack: value
    ok = true;
    truth = lua_toboolean(impl.L, -1) != 0;
    lua_pop(impl.L, 1);  // stack: empty
  });
  if (!ok) impl.LogFailure(where);
  return ok && truth;
}

LuaState::Chunk LuaState::CompileScript(std::string_view code, std::string_view where) {
  Impl& impl = *impl_;
  Impl::CompileCall compile{code, "=script", 0};
  bool ok = false;
  impl.Guarded([&] { ok = impl.CallBody(&Impl::CompileBody, &compile, 0); });
  if (!ok) {
    impl.LogFailure(where);
    return Chunk::Invalid;
  }
  return static_cast<Chunk>(compile.ref);
}

LuaState::Chunk LuaState::CompileCondition(std::string_view condition, std::string_view where) {
  return CompileScript("return " + std::string(condition), where);
}

bool LuaState::CallChunk(Chunk chunk, bool* truth) {
  Impl& impl = *impl_;
  if (chunk == Chunk::Invalid) {
    impl.failure = "the text does not compile";
    return false;
  }
  bool ok = false;
  impl.Guarded([&] {
    lua_State* L = impl.L;
    if (!lua_checkstack(L, 3)) {
      impl.failure = "the interpreter's stack is full";
      return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, static_cast<lua_Integer>(chunk));  // stack: chunk
    // A chunk that assigned its _ENV last time starts from the globals again, as a fresh one would.
    lua_pushglobaltable(L);                              // stack: chunk, _G
    if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);        // stack: chunk
    if (!impl.Call(0, truth ? 1 : 0, true)) return;     // stack: results
    ok = true;
    if (truth) {
      *truth = lua_toboolean(L, -1) != 0;
      lua_pop(L, 1);  // stack: empty
    }
  });
  return ok;
}

void LuaState::LogFailure(std::string_view where) { impl_->LogFailure(where); }

void LuaState::Release(Chunk chunk) {
  if (chunk == Chunk::Invalid) return;
  Impl& impl = *impl_;
  void* ref = reinterpret_cast<void*>(static_cast<std::intptr_t>(chunk));
  bool ok = false;
  impl.Guarded([&] { ok = impl.CallBody(&Impl::ReleaseBody, ref, 0); });
  if (!ok) impl.LogFailure("releasing a compiled chunk");
}

LuaValue LuaState::GetVariable(std::string_view name) const {
  Impl& impl = *impl_;
  Impl::VariableCall call{name, nullptr};
  LuaValue value;
  bool ok = false;
  impl.Guarded([&] {
    if (!impl.CallBody(&Impl::GetVariableBody, &call, 1)) return;  // stack: value
    ok = true;
    value = ReadValue(impl.L, -1);
    lua_pop(impl.L, 1);  // stack: empty
  });
  if (!ok) impl.LogFailure(Format("reading Variable['{0}']", name));
  return value;
}

bool LuaState::SetVariable(std::string_view name, const LuaValue& value) {
  Impl& impl = *impl_;
  Impl::VariableCall call{name, &value};
  bool ok = false;
  impl.Guarded([&] { ok = impl.CallBody(&Impl::SetVariableBody, &call, 0); });
  if (!ok) impl.LogFailure(Format("setting Variable['{0}']", name));
  return ok;
}

void LuaState::RegisterFunction(std::string name, std::function<bool()> isAlive, Function function) {
  Impl& impl = *impl_;
  impl.functions[name] = BoundFunction{std::move(isAlive), std::move(function)};
  Impl::GlobalCall call{name.c_str(), true};
  bool ok = false;
  impl.Guarded([&] { ok = impl.CallBody(&Impl::GlobalBody, &call, 0); });
  if (ok) return;
  impl.functions.erase(name);
  impl.LogFailure(Format("registering the Lua function {0}", name));
}

void LuaState::UnregisterFunction(std::string_view name) {
  Impl& impl = *impl_;
  auto it = impl.functions.find(name);
  if (it == impl.functions.end()) return;
  impl.functions.erase(it);
  const std::string key(name);
  Impl::GlobalCall call{key.c_str(), false};
  bool ok = false;
  impl.Guarded([&] { ok = impl.CallBody(&Impl::GlobalBody, &call, 0); });
  // The global may stay behind; a call through it reports that the function is gone.
  if (!ok) impl.LogFailure(Format("unregistering the Lua function {0}", name));
}

bool LuaState::IsFunctionRegistered(std::string_view name) const {
  return impl_->functions.find(name) != impl_->functions.end();
}

void LuaState::SetInstructionLimit(int limit) { impl_->instructionLimit = limit > 0 ? limit : DefaultInstructionLimit; }

void LuaState::SetTimeLimit(std::chrono::milliseconds limit) {
  impl_->timeLimit = limit.count() > 0 ? limit : DefaultTimeLimit;
}

}  // namespace Host
