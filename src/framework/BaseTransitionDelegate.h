// Base of the transition kinds: keeps the target state.
#pragma once

#include "framework/ITransition.h"

namespace Velmora {

template <class TState>
class BaseTransitionDelegate : public ITransition<TState> {
 public:
  const TState& targetState() const override { return targetState_; }
  void SetTargetState(TState state) override { targetState_ = state; }

 protected:
  explicit BaseTransitionDelegate(TState targetState) : targetState_(targetState) {}

 private:
  TState targetState_;
};

}  // namespace Velmora
