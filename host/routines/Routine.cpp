/*
 * Connects the coroutine's promise to the step protocol: each MoveNext resumes the body up to its
 * next co_yield, and the promise carries the yielded value or error out.
 */
#include "host/routines/Routine.h"

#include <stdexcept>

namespace Host {

Routine Routine::promise_type::get_return_object() {
  return Routine(std::make_shared<Detail::CoroutineEnumerator>(
      std::coroutine_handle<promise_type>::from_promise(*this)));
}

std::suspend_always Routine::promise_type::yield_value(Routine routine) {
  current = routine.Enumerator();
  return {};
}

namespace Detail {

bool CoroutineEnumerator::MoveNext() {
  if (!handle_ || handle_.done()) return false;
  // Resuming a coroutine that is not suspended is undefined behaviour.
  if (running_) throw std::logic_error("a routine cannot step itself");
  running_ = true;
  // Cleared so that a step which yields nothing new does not show the previous wait.
  handle_.promise().current = std::monostate{};
  handle_.resume();
  running_ = false;
  if (auto error = handle_.promise().error) {
    // Cleared first, so the error is thrown only once.
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
  return !handle_.done();
}

}  // namespace Detail
}  // namespace Host
