// A transition whose work is a routine stepped as a background task (the async host's IStartThread).
#pragma once

#include <memory>

#include "framework/BackgroundTask.h"
#include "framework/BaseTransitionDelegate.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Delegate.h"
#include "host/routines/Routine.h"

namespace Velmora {

// Names only the argument types, so code that holds a transition can start its task without
// knowing the state type it leads to.
template <class... A>
class ITaskDelegate {
 public:
  virtual ~ITaskDelegate() = default;
  virtual std::shared_ptr<BackgroundTask> StartTask(A... args) = 0;
};

template <class TState, class... A>
class TaskTransitionDelegate final : public BaseTransitionDelegate<TState>, public ITaskDelegate<A...> {
  // Both requests in StartTask carry the finished routine, not the argument, so the argument has
  // to be used up by func.
  static_assert(sizeof...(A) <= 1, "a task transition takes at most one argument");
  using RoutinePtr = std::shared_ptr<Host::IEnumerator>;
  using TaskPtr = std::shared_ptr<BackgroundTask>;

 public:
  TaskTransitionDelegate(TState targetState, Host::Delegate<Host::Routine(A...)> func_, Host::Action callback_)
      : BaseTransitionDelegate<TState>(targetState), func(std::move(func_)), callback(std::move(callback_)) {}

  // Calls func at once on the calling thread to make the routine, then asks for a task to step it.
  // Without a func the result is null, so callers must check it. The explicit template arguments
  // fix the request's types: the routine goes as an IEnumerator pointer, and a missing callback
  // selects the shorter form.
  TaskPtr StartTask(A... args) override {
    if (!func) return nullptr;
    RoutinePtr routine = func(args...);
    if (callback) return GrandCentralDispatch::Request<IStartThread, RoutinePtr, Host::Action, TaskPtr>(routine, callback);
    return GrandCentralDispatch::Request<IStartThread, RoutinePtr, TaskPtr>(routine);
  }

  Host::Delegate<Host::Routine(A...)> func;
  Host::Action callback;
};

}  // namespace Velmora
