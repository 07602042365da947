/*
 * Runs a routine through a fresh inner operation per start, with this component as the coroutine's
 * target. The inner operation's callback leads back to Finish here, and pause and resume are
 * passed on to it.
 */
#include "framework/ThreadHoppingComponentOperation.h"

namespace Velmora {

bool ThreadHoppingComponentOperation::StartOperation() {
  if (!CoroutineEnumerator) return false;
  stepper_ = std::make_shared<ThreadHoppingOperation>();
  // A handle rather than a bare pointer: the callback does nothing once the component is gone.
  Host::Handle<ThreadHoppingComponentOperation> self(this);
  stepper_->Init(CoroutineEnumerator, Host::Action([self] {
                   if (self) self->Finish();
                 }));
  stepper_->Target = Host::Handle<Host::Component>(this);
  // A pause made before the start has to reach the new stepper, which begins unpaused.
  if (paused) stepper_->PauseOperation();
  if (!stepper_->StartOperation()) return false;
  Coroutine = stepper_->Coroutine.value_or(Host::RoutineHandle{});
  return true;
}

void ThreadHoppingComponentOperation::StopOperation() {
  if (Coroutine && stepper_) StopCoroutine(static_cast<const Host::IEnumerator*>(stepper_.get()));
}

void ThreadHoppingComponentOperation::PauseOperation() {
  paused = true;
  if (stepper_) stepper_->PauseOperation();
}

bool ThreadHoppingComponentOperation::ResumeOperation(bool reset) {
  if (!paused || !Coroutine) return false;
  // Runs before paused is cleared, so a refused reset leaves the operation paused.
  if (reset) stepper_->Reset();  // throws: the steps cannot be replayed
  paused = false;
  if (stepper_) stepper_->ResumeOperation(false);
  return true;
}

void ThreadHoppingComponentOperation::Finish() {
  const Host::Action callback = callback_;
  if (callback) callback();
}

}  // namespace Velmora
