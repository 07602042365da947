// A transition whose work is a routine run as a pooled operation with a completion callback.
#pragma once

#include <memory>

#include "framework/BaseTransitionDelegate.h"
#include "framework/IOperation.h"
#include "framework/OperationFactory.h"
#include "host/core/Delegate.h"
#include "host/routines/Routine.h"

namespace Velmora {

template <class... A>
class IOperationDelegate {
 public:
  virtual ~IOperationDelegate() = default;
  // Takes a pooled operation over the routine, starts it and returns it.
  virtual std::shared_ptr<IOperation> StartOperation(A... args) = 0;
};

template <class TState, class... A>
class OperationTransitionDelegate final : public BaseTransitionDelegate<TState>, public IOperationDelegate<A...> {
  static_assert(sizeof...(A) <= 1, "an operation transition takes at most one argument");

 public:
  OperationTransitionDelegate(TState targetState, Host::Delegate<Host::Routine(A...)> func_, Host::Action callback_)
      : BaseTransitionDelegate<TState>(targetState), func(std::move(func_)), callback(std::move(callback_)) {}

  std::shared_ptr<IOperation> StartOperation(A... args) override {
    if (!func) return nullptr;
    auto operation = OperationFactory::GetOperation(func(args...), callback);
    operation->StartOperation();
    return operation;
  }

  Host::Delegate<Host::Routine(A...)> func;
  Host::Action callback;
};

}  // namespace Velmora
