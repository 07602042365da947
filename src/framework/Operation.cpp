#include "framework/Operation.h"

#include "framework/AsyncManager.h"
#include "host/core/Log.h"
#include "host/routines/RoutineScheduler.h"

namespace Velmora {

bool Operation::MoveNext() {
  if (paused) return true;
  if (!CoroutineEnumerator) return false;
  // Our own reference: Finish may blank the operation, and with it CoroutineEnumerator.
  const auto routine = CoroutineEnumerator;
  if (routine->MoveNext()) return true;
  Finish();
  return false;
}

Host::YieldValue Operation::Current() const {
  if (paused || !CoroutineEnumerator) return {};
  return CoroutineEnumerator->Current();
}

void Operation::Reset() {
  if (CoroutineEnumerator) CoroutineEnumerator->Reset();
}

bool Operation::ResumeOperation(bool reset) {
  if (!paused || !Coroutine) return false;
  if (reset) Reset();
  paused = false;
  return true;
}

bool Operation::StartOperation() {
  if (!CoroutineEnumerator) return false;
  if (!target_) target_ = Host::Handle<Host::Component>(SceneSingleton<AsyncManager>::Instance());
  if (!target_ || !Host::RoutineScheduler::Current()) return false;
  const auto self = weak_from_this().lock();
  if (!self) {
    Host::Log::Error("An operation runs only when it is held by a shared pointer.");
    return false;
  }
  const auto generation = generation_;
  Coroutine = Host::RoutineHandle{};  // running from here: the first step runs inside the start below
  Host::RoutineHandle handle = target_->StartCoroutine(std::static_pointer_cast<Host::IEnumerator>(self));
  if (generation_ == generation && Coroutine) Coroutine = handle;
  return true;
}

void Operation::StopOperation() { StopOnHost(); }

void Operation::StopOnHost() {
  if (!target_ || !Coroutine) return;
  Coroutine.reset();
  target_->StopCoroutine(static_cast<const Host::IEnumerator*>(this));
}

void Operation::Finish() {
  // A copy: the callback may blank this operation (and its callback) while it runs.
  const Host::Action callback = callback_;
  if (callback) callback();
}

}  // namespace Velmora
