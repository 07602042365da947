// A transition whose work is a plain action taking the execution's arguments (none, one or two).
#pragma once

#include "framework/BaseTransitionDelegate.h"
#include "host/core/Delegate.h"

namespace Velmora {

template <class... A>
class ITransitionDelegate {
 public:
  virtual ~ITransitionDelegate() = default;
  virtual const Host::Delegate<void(A...)>& action() const = 0;
};

template <class TState, class... A>
class TransitionDelegate final : public BaseTransitionDelegate<TState>, public ITransitionDelegate<A...> {
  static_assert(sizeof...(A) <= 2, "a transition action takes at most two arguments");

 public:
  TransitionDelegate(TState targetState, Host::Delegate<void(A...)> action)
      : BaseTransitionDelegate<TState>(targetState), action_(std::move(action)) {}
  const Host::Delegate<void(A...)>& action() const override { return action_; }

 private:
  Host::Delegate<void(A...)> action_;
};

}  // namespace Velmora
