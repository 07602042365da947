#include "host/routines/RoutineRunner.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/routines/AsyncOperation.h"
#include "host/routines/RoutineScheduler.h"

namespace Host {

struct RoutineRunner::Core {
  std::vector<std::shared_ptr<RoutineState>> states;
  bool registered = false;

  void Prune() {
    states.erase(std::remove_if(states.begin(), states.end(), [](const auto& s) { return s->finished; }), states.end());
  }
};

RoutineRunner::RoutineRunner() : core_(std::make_shared<Core>()) {}

RoutineRunner::~RoutineRunner() {
  for (auto& s : core_->states) s->finished = true;
}

RoutineHandle RoutineRunner::Start(std::shared_ptr<IEnumerator> routine) {
  if (!routine) return {};
  auto* scheduler = RoutineScheduler::Current();
  if (!scheduler) {
    Log::Error("A routine was started without a running world.");
    return {};
  }
  if (!core_->registered) {
    scheduler->Register(core_);
    core_->registered = true;
  }
  // While the scheduler walks the states by index, pruning would shift the ones it has not reached yet
  // (a routine started from inside a routine made another one miss its frame); the walk prunes after.
  if (!scheduler->IsWalking()) core_->Prune();
  auto state = std::make_shared<RoutineState>();
  state->stack.push_back(std::move(routine));
  core_->states.push_back(state);
  // Keep the runner's states alive through the first step even if the host goes away inside it.
  auto keep = core_;
  scheduler->Advance(*state);
  if (state->finished) return {};
  return RoutineHandle(state);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  auto state = handle.Lock();
  if (!state) return;
  for (auto& s : core_->states)
    if (s == state) s->finished = true;
}

void RoutineRunner::Stop(const IEnumerator* routine) {
  if (!routine) return;
  for (auto& s : core_->states)
    if (!s->finished && !s->stack.empty() && s->stack.front().get() == routine) s->finished = true;
}

void RoutineRunner::StopAll() {
  for (auto& s : core_->states) s->finished = true;
}

std::size_t RoutineRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(core_->states.begin(), core_->states.end(), [](const auto& s) { return !s->finished; }));
}

bool RoutineRunner::IsRunning(const IEnumerator* routine) const {
  for (auto& s : core_->states)
    if (!s->finished && !s->stack.empty() && s->stack.front().get() == routine) return true;
  return false;
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->finished;
}

// The scheduler lives here too: it is the runners' other half and needs Core.

namespace {
// Every living scheduler, the newest last. A scheduler leaves wherever it stands, so replacing a world
// (the new one made before the old one goes) never leaves a destroyed scheduler current.
std::vector<RoutineScheduler*>& Schedulers() {
  static std::vector<RoutineScheduler*> schedulers;
  return schedulers;
}
}  // namespace

RoutineScheduler::RoutineScheduler() { Schedulers().push_back(this); }

RoutineScheduler::~RoutineScheduler() { std::erase(Schedulers(), this); }

RoutineScheduler* RoutineScheduler::Current() { return Schedulers().empty() ? nullptr : Schedulers().back(); }

void RoutineScheduler::SetClock(std::int64_t frame, double scaledTime, double realTime) {
  frame_ = frame;
  scaledTime_ = scaledTime;
  realTime_ = realTime;
}

void RoutineScheduler::Register(const std::shared_ptr<RoutineRunner::Core>& core) { runners_.push_back(core); }

void RoutineScheduler::Advance(RoutineState& state) {
  constexpr std::size_t MaxNesting = 256;
  while (!state.finished) {
    auto top = state.stack.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (const std::exception& e) {
      Log::Error(std::string("A routine ended with an error: ") + e.what());
      state.finished = true;
      break;
    } catch (...) {
      Log::Error("A routine ended with an unknown error.");
      state.finished = true;
      break;
    }
    if (state.finished) break;  // stopped during its own step
    if (!more) {
      state.stack.pop_back();
      if (state.stack.empty()) {
        state.finished = true;
        break;
      }
      continue;  // the parent goes on at once
    }
    YieldValue value = top->Current();
    if (auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&value)) {
      if (*nested) {
        if (state.stack.size() >= MaxNesting) {
          Log::Error("A routine nested other routines too deeply and was stopped.");
          state.finished = true;
          break;
        }
        state.stack.push_back(*nested);
        continue;  // a nested routine's first step runs at once
      }
      value = std::monostate{};
    }
    state.wait = std::move(value);
    state.yieldFrame = frame_;
    state.yieldedAtEndOfFrame = inEndOfFrame_;
    if (auto* wait = std::get_if<std::shared_ptr<const YieldInstruction>>(&state.wait); wait && *wait) {
      if ((*wait)->Kind() == WaitKind::ScaledSeconds)
        state.deadline = scaledTime_ + static_cast<const WaitForSeconds&>(**wait).Seconds();
      else if ((*wait)->Kind() == WaitKind::RealSeconds)
        state.deadline = realTime_ + static_cast<const WaitForSecondsRealtime&>(**wait).Seconds();
    }
    break;
  }
  if (state.finished) state.stack.clear();
}

bool RoutineScheduler::IsReady(const RoutineState& state) const {
  if (state.yieldFrame >= frame_) return false;
  if (std::holds_alternative<std::monostate>(state.wait)) return true;
  if (auto* wait = std::get_if<std::shared_ptr<const YieldInstruction>>(&state.wait)) {
    if (!*wait) return true;
    switch ((*wait)->Kind()) {
      case WaitKind::EndOfFrame: return false;
      case WaitKind::FixedStep: return true;
      case WaitKind::ScaledSeconds: return scaledTime_ >= state.deadline;
      case WaitKind::RealSeconds: return realTime_ >= state.deadline;
      case WaitKind::Until: return static_cast<const WaitUntil&>(**wait).IsMet();
      case WaitKind::While: return static_cast<const WaitWhile&>(**wait).IsMet();
      case WaitKind::Custom: return !static_cast<const CustomYieldInstruction&>(**wait).keepWaiting();
    }
  }
  if (auto* handle = std::get_if<RoutineHandle>(&state.wait)) return !handle->IsRunning();
  if (auto* op = std::get_if<std::shared_ptr<AsyncOperation>>(&state.wait)) return !*op || (*op)->isDone();
  return true;
}

template <class F>
void RoutineScheduler::ForEachState(F&& f) {
  // Runners and routines started while we walk are appended and wait for a later frame.
  const std::size_t runnerCount = runners_.size();
  ++walking_;
  for (std::size_t r = 0; r < runnerCount; ++r) {
    auto core = runners_[r].lock();
    if (!core) continue;
    for (std::size_t i = 0; i < core->states.size(); ++i) {
      auto state = core->states[i];
      if (!state->finished) f(*state);
    }
  }
  if (--walking_ > 0) return;
  for (auto& weak : runners_)
    if (auto core = weak.lock()) core->Prune();
  runners_.erase(std::remove_if(runners_.begin(), runners_.end(), [](const auto& w) { return w.expired(); }),
                 runners_.end());
}

void RoutineScheduler::Tick() {
  ForEachState([this](RoutineState& state) {
    bool ready = false;
    try {
      ready = IsReady(state);
    } catch (const std::exception& e) {
      // A wait condition is the routine's own code: its error ends the routine, as a step's would.
      Log::Error(std::string("A routine ended with an error in its wait condition: ") + e.what());
      state.finished = true;
      state.stack.clear();
      return;
    } catch (...) {
      Log::Error("A routine ended with an unknown error in its wait condition.");
      state.finished = true;
      state.stack.clear();
      return;
    }
    if (ready) Advance(state);
  });
}

void RoutineScheduler::TickEndOfFrame() {
  inEndOfFrame_ = true;
  ForEachState([this](RoutineState& state) {
    auto* wait = std::get_if<std::shared_ptr<const YieldInstruction>>(&state.wait);
    if (!wait || !*wait || (*wait)->Kind() != WaitKind::EndOfFrame) return;
    if (state.yieldFrame == frame_ && state.yieldedAtEndOfFrame) return;
    Advance(state);
  });
  inEndOfFrame_ = false;
}

}  // namespace Host
