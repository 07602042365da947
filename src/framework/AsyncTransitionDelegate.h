// A transition whose work is a frame-stepped routine, started on the async host.
#pragma once

#include "framework/BaseTransitionDelegate.h"
#include "host/core/Delegate.h"
#include "host/routines/Routine.h"

namespace Velmora {

// Gives access to the routine by its argument types alone, so a caller need not know the state
// type.
template <class... A>
class IAsyncTransitionDelegate {
 public:
  virtual ~IAsyncTransitionDelegate() = default;
  // Returns a reference to the stored delegate, valid only while the transition object lives.
  virtual const Host::Delegate<Host::Routine(A...)>& func() const = 0;
};

template <class TState, class... A>
class AsyncTransitionDelegate final : public BaseTransitionDelegate<TState>, public IAsyncTransitionDelegate<A...> {
  // Checked at compile time: a transition with three arguments does not build.
  static_assert(sizeof...(A) <= 2, "a routine transition takes at most two arguments");

 public:
  AsyncTransitionDelegate(TState targetState, Host::Delegate<Host::Routine(A...)> func)
      : BaseTransitionDelegate<TState>(targetState), func_(std::move(func)) {}
  const Host::Delegate<Host::Routine(A...)>& func() const override { return func_; }

 private:
  Host::Delegate<Host::Routine(A...)> func_;
};

}  // namespace Velmora
