// The allowance of one call into Lua: the count hook, the charges of C-side work and the allocator.
#include "host/lua/LuaBudget.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Host {

namespace {
// Between two looks at the clock from the allocator: the hook looks often, but one C function may
// allocate a lot between two instructions.
constexpr std::size_t BytesBetweenClockChecks = 1u << 20;
}  // namespace

LuaBudget& LuaBudget::Of(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return *static_cast<LuaBudget*>(ud);
}

void* LuaBudget::Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
  auto* self = static_cast<LuaBudget*>(ud);
  const std::size_t old = ptr ? oldSize : 0;
  if (newSize == 0) {
    std::free(ptr);
    self->memoryUsed_ -= old;
    return nullptr;
  }
  if (newSize > old) {
    const std::size_t allowance = self->memoryLimit_ + (self->hostReserve_ ? HostReserve : 0);
    if (self->memoryUsed_ - old + newSize > allowance) return nullptr;  // Lua raises "not enough memory"
    self->ChargeAllocation(newSize - old);
  }
  void* grown = std::realloc(ptr, newSize);
  if (grown) self->memoryUsed_ = self->memoryUsed_ - old + newSize;
  return grown;
}

void LuaBudget::Attach(lua_State* L) {
  L_ = L;
  lua_sethook(L, &Hook, LUA_MASKCOUNT, HookInterval);
}

void LuaBudget::Begin(double workLimit, Clock::duration timeLimit) {
  active_ = true;
  stopped_ = Stop::None;
  used_ = 0;
  limit_ = workLimit;
  timeLimit_ = timeLimit;
  deadline_ = Clock::now() + timeLimit;
  bytesSinceClock_ = 0;
  const int interval = workLimit < HookInterval ? std::max(1, static_cast<int>(workLimit)) : HookInterval;
  // Also takes back the count of 1 a stopped call left behind.
  if (L_) lua_sethook(L_, &Hook, LUA_MASKCOUNT, interval);
}

void LuaBudget::End() { active_ = false; }

void LuaBudget::Charge(lua_State* L, double units) {
  if (!active_) return;
  if (stopped_ == Stop::None) {
    if (!(units < limit_ - used_)) {  // also a NaN charge
      StopCall(Stop::Work);
    } else {
      used_ += units;
      if (Clock::now() < deadline_) return;
      StopCall(Stop::Time);
    }
  }
  RaiseStop(L);
}

// Runs with hooks off, like anything a hook calls: it only counts, and raises once stopped.
void LuaBudget::Hook(lua_State* L, lua_Debug*) {
  LuaBudget& self = Of(L);
  if (!self.active_) return;
  if (self.stopped_ == Stop::None) {
    self.used_ += lua_gethookcount(L);
    if (self.used_ >= self.limit_) {
      self.StopCall(Stop::Work);
    } else if (Clock::now() >= self.deadline_) {
      self.StopCall(Stop::Time);
    } else {
      return;
    }
  }
  self.RaiseStop(L);
}

void LuaBudget::StopCall(Stop reason) {
  stopped_ = reason;
  if (reason == Stop::Work) {
    std::snprintf(message_, sizeof message_, "the script ran too long and was stopped (over its budget of %.0f steps)",
                  limit_);
  } else {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeLimit_).count();
    std::snprintf(message_, sizeof message_, "the script ran too long and was stopped (past its %lld ms)",
                  static_cast<long long>(ms));
  }
  // May be called from the allocator in the middle of an instruction: lua_sethook is safe anywhere.
  if (L_) lua_sethook(L_, &Hook, LUA_MASKCOUNT, 1);
}

void LuaBudget::RaiseStop(lua_State* L) {
  lua_sethook(L, &Hook, LUA_MASKCOUNT, 1);
  luaL_error(L, "%s", message_);
  __builtin_unreachable();  // luaL_error does not return
}

void LuaBudget::ChargeAllocation(std::size_t bytes) {
  if (!active_ || stopped_ != Stop::None) return;
  used_ += static_cast<double>(bytes) / BytesPerUnit;
  bytesSinceClock_ += bytes;
  if (used_ >= limit_) {
    StopCall(Stop::Work);
  } else if (bytesSinceClock_ >= BytesBetweenClockChecks) {
    bytesSinceClock_ = 0;
    if (Clock::now() >= deadline_) StopCall(Stop::Time);
  }
}

}  // namespace Host
