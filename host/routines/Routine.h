// A frame-stepped routine written as a C++20 coroutine:
//
//   Host::Routine FadeOut() {
//     while (alpha > 0) { alpha -= 0.1f; co_yield Host::Wait::NextFrame(); }
//     co_yield Host::Wait::Seconds(0.5f);
//     co_yield OtherRoutine();   // runs inline; this one goes on when it ends
//   }
//
// Nothing runs until a runner starts it (or MoveNext is called); the first step then runs at once.
//
// Yield named locals for waits built from lambdas (auto wait = Host::Wait::Until(...); co_yield wait;):
// g++ 12 can destroy a temporary of a co_yield expression, and what its lambda captured, twice.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "host/routines/IEnumerator.h"

namespace Host {

class Routine;

namespace Detail {
class CoroutineEnumerator;
}

class Routine {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(YieldValue value) {
      current = std::move(value);
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
      current = std::monostate{};
      return {};
    }
    std::suspend_always yield_value(Routine routine);
    template <class T>
      requires std::is_base_of_v<YieldInstruction, T>
    std::suspend_always yield_value(std::shared_ptr<T> wait) {
      current = std::shared_ptr<const YieldInstruction>(std::move(wait));
      return {};
    }
    template <class T>
      requires std::is_base_of_v<IEnumerator, T>
    std::suspend_always yield_value(std::shared_ptr<T> routine) {
      current = std::shared_ptr<IEnumerator>(std::move(routine));
      return {};
    }
  };

  Routine() = default;
  explicit Routine(std::shared_ptr<IEnumerator> enumerator) : enumerator_(std::move(enumerator)) {}

  bool IsEmpty() const { return enumerator_ == nullptr; }
  // The routine as the plain step protocol; shared so a runner and the caller can both hold it.
  const std::shared_ptr<IEnumerator>& Enumerator() const { return enumerator_; }
  operator std::shared_ptr<IEnumerator>() const { return enumerator_; }

  bool MoveNext() { return enumerator_ && enumerator_->MoveNext(); }
  YieldValue Current() const { return enumerator_ ? enumerator_->Current() : YieldValue{}; }

 private:
  std::shared_ptr<IEnumerator> enumerator_;
};

namespace Detail {
class CoroutineEnumerator final : public IEnumerator {
 public:
  explicit CoroutineEnumerator(std::coroutine_handle<Routine::promise_type> handle) : handle_(handle) {}
  ~CoroutineEnumerator() override {
    if (handle_) handle_.destroy();
  }
  CoroutineEnumerator(const CoroutineEnumerator&) = delete;
  CoroutineEnumerator& operator=(const CoroutineEnumerator&) = delete;

  // Rethrows what the step threw; the runner decides how to report it.
  bool MoveNext() override;
  YieldValue Current() const override { return handle_ ? handle_.promise().current : YieldValue{}; }

 private:
  std::coroutine_handle<Routine::promise_type> handle_;
  bool running_ = false;
};
}  // namespace Detail

}  // namespace Host
