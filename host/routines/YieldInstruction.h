// What a routine may wait for between two of its steps.
//
// A routine yields a YieldValue: nothing (the next frame), a shared wait instruction (seconds, real
// seconds, end of frame, a condition), another routine (run inline, its first step at once), the handle
// of a routine running elsewhere, or an asynchronous operation. Wait instructions are immutable
// descriptions, so one object can be shared by every routine that waits the same way.
#pragma once

#include <functional>
#include <memory>
#include <variant>

namespace Host {

class IEnumerator;
class AsyncOperation;
class RoutineState;

enum class WaitKind { EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Until, While, Custom };

class YieldInstruction {
 public:
  virtual ~YieldInstruction() = default;
  virtual WaitKind Kind() const = 0;
};

class WaitForEndOfFrame final : public YieldInstruction {
 public:
  WaitKind Kind() const override { return WaitKind::EndOfFrame; }
};

// Waits for the next fixed step; there is no physics step of its own, so it is the next frame.
class WaitForFixedUpdate final : public YieldInstruction {
 public:
  WaitKind Kind() const override { return WaitKind::FixedStep; }
};

// Scaled game time: at time scale 0 it never ends.
class WaitForSeconds final : public YieldInstruction {
 public:
  explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
  WaitKind Kind() const override { return WaitKind::ScaledSeconds; }
  float Seconds() const { return seconds_; }

 private:
  float seconds_;
};

class WaitForSecondsRealtime final : public YieldInstruction {
 public:
  explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
  WaitKind Kind() const override { return WaitKind::RealSeconds; }
  float Seconds() const { return seconds_; }

 private:
  float seconds_;
};

class WaitUntil final : public YieldInstruction {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
  WaitKind Kind() const override { return WaitKind::Until; }
  bool IsMet() const { return condition_ && condition_(); }

 private:
  std::function<bool()> condition_;
};

class WaitWhile final : public YieldInstruction {
 public:
  explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
  WaitKind Kind() const override { return WaitKind::While; }
  bool IsMet() const { return !condition_ || !condition_(); }

 private:
  std::function<bool()> condition_;
};

// A wait of its own kind: the routine goes on once keepWaiting() reads false.
class CustomYieldInstruction : public YieldInstruction {
 public:
  WaitKind Kind() const final { return WaitKind::Custom; }
  virtual bool keepWaiting() const = 0;
};

// The handle of a started routine; reads empty once the routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

using YieldValue = std::variant<std::monostate, std::shared_ptr<const YieldInstruction>, std::shared_ptr<IEnumerator>,
                                RoutineHandle, std::shared_ptr<AsyncOperation>>;

// Ready-made waits. EndOfFrame() is one shared object for the whole run.
namespace Wait {
inline std::monostate NextFrame() { return {}; }
std::shared_ptr<const YieldInstruction> EndOfFrame();
std::shared_ptr<const YieldInstruction> FixedStep();
std::shared_ptr<const YieldInstruction> Seconds(float seconds);
std::shared_ptr<const YieldInstruction> RealSeconds(float seconds);
std::shared_ptr<const YieldInstruction> Until(std::function<bool()> condition);
std::shared_ptr<const YieldInstruction> While(std::function<bool()> condition);
}  // namespace Wait

}  // namespace Host
