// What one call into the game's Lua interpreter may spend: work (Lua instructions plus the C-side
// work of strings, patterns and tables, in the same units), wall-clock time and memory.
//
// The budget is the interpreter's allocator user data, so every Lua C function reaches it through
// LuaBudget::Of(L). A count hook stays installed for the state's whole life: every HookInterval
// instructions it adds them to the work done and checks the deadline. Once a call is over its
// allowance the budget is stopped: every further instruction raises the stop error again, so a
// script that catches it (pcall, xpcall) cannot keep running. Only the interpreter (host/lua) sees
// this header.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

struct lua_State;
struct lua_Debug;

namespace Host {

class LuaBudget {
 public:
  using Clock = std::chrono::steady_clock;

  // Instructions between two looks at the clock. Small, because one instruction may compare or
  // convert a long text: the deadline is overrun by at most this many of them.
  static constexpr int HookInterval = 64;
  // Work units of C-side work, in the units of one Lua instruction.
  static constexpr double BytesPerUnit = 64;        // allocated or copied
  static constexpr double PatternStepsPerUnit = 2;  // tries of the pattern matcher
  static constexpr double ElementsPerUnit = 0.5;    // table elements shifted, moved or compared
  static constexpr double SourceBytesPerUnit = 4;   // Lua text compiled
  static constexpr double ScannedBytesPerUnit = 4;  // text read a character at a time against a class
  // Memory kept for the game's own calls (compiling content, setting variables, registering
  // functions) beyond what scripts may use, so a script that fills its share cannot fail them.
  static constexpr std::size_t HostReserve = 4u << 20;

  enum class Stop { None, Work, Time };

  explicit LuaBudget(std::size_t memoryLimit) : memoryLimit_(memoryLimit) {}

  static LuaBudget& Of(lua_State* L);
  // The state's allocator (lua_Alloc); `ud` is the budget.
  static void* Allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);

  // Installs the count hook on the state for good.
  void Attach(lua_State* L);

  // Opens the allowance of an outermost call; nested calls share it. End closes it.
  void Begin(double workLimit, Clock::duration timeLimit);
  void End();
  bool IsActive() const { return active_; }
  Stop Stopped() const { return stopped_; }
  // "the script ran too long and was stopped (...)", valid while stopped.
  const char* StopMessage() const { return message_; }

  // Whether the game's reserve is open to the allocation (a host call) or only the scripts' share.
  bool UsesHostReserve() const { return hostReserve_; }
  void UseHostReserve(bool on) { hostReserve_ = on; }
  std::size_t MemoryUsed() const { return memoryUsed_; }
  std::size_t MemoryLimit() const { return memoryLimit_; }

  // Work the call may still do; 0 outside a call.
  double Remaining() const { return active_ && stopped_ == Stop::None ? limit_ - used_ : 0; }
  // Charges C-side work before it is done. When it does not fit, or the deadline has passed, it
  // raises the stop error (a Lua error: it does not return). Call it only from a Lua C function.
  void Charge(lua_State* L, double units);

 private:
  static void Hook(lua_State* L, lua_Debug* ar);
  // Marks the call stopped and makes the next instruction raise.
  void StopCall(Stop reason);
  [[noreturn]] void RaiseStop(lua_State* L);
  void ChargeAllocation(std::size_t bytes);

  lua_State* L_ = nullptr;
  bool active_ = false;
  bool hostReserve_ = true;
  Stop stopped_ = Stop::None;
  double used_ = 0;
  double limit_ = 0;
  Clock::time_point deadline_{};
  Clock::duration timeLimit_{};
  std::size_t memoryUsed_ = 0;
  std::size_t memoryLimit_;
  std::size_t bytesSinceClock_ = 0;
  char message_[128] = {};
};

}  // namespace Host
