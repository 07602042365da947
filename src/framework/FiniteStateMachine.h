// A small state machine: transitions registered under (source state, command); executing a command
// from the current state records the transition, moves to its target and only then runs its work.
//
//   FiniteStateMachine<FlowState, FlowCommand> flow(FlowState::Init);
//   flow.RegisterTransition(FlowCommand::Continue, FlowState::Init, FlowState::Working, {this, &Foo::Begin});
//   flow.ExecuteCommand(FlowCommand::Continue);
//
// The work is a plain action, a routine on the async host, a pooled operation or a background task,
// with the arguments given at execution (register with the argument types: RegisterTransition<int>).
// A transition must be executed by the form of its kind and argument types. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/AsyncManager.h"
#include "framework/AsyncTransitionDelegate.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/OperationTransitionDelegate.h"
#include "framework/TaskTransitionDelegate.h"
#include "framework/Transition.h"
#include "framework/TransitionDelegate.h"
#include "host/core/Format.h"
#include "host/core/Log.h"

namespace Velmora {

template <class TState, class TCmd>
class FiniteStateMachine final {
 public:
  using TransitionKey = StateMachine::Transition<TState, TCmd>;

  explicit FiniteStateMachine(TState initialState) : currentState_(initialState) {}

  const TState& CurrentState() const { return currentState_; }

  // Registration: the command first, then the source state.
  template <class... A>
  void RegisterTransition(TCmd cmd, TState currentState, TState targetState,
                          std::type_identity_t<Host::Delegate<void(A...)>> action) {
    Register(cmd, currentState, std::make_shared<TransitionDelegate<TState, A...>>(targetState, std::move(action)));
  }
  template <class... A>
  void RegisterAsyncTransition(TCmd cmd, TState currentState, TState targetState,
                               std::type_identity_t<Host::Delegate<Host::Routine(A...)>> func) {
    Register(cmd, currentState, std::make_shared<AsyncTransitionDelegate<TState, A...>>(targetState, std::move(func)));
  }
  template <class... A>
  void RegisterOperationTransition(TCmd cmd, TState currentState, TState targetState,
                                   std::type_identity_t<Host::Delegate<Host::Routine(A...)>> func,
                                   Host::Action callback) {
    Register(cmd, currentState,
             std::make_shared<OperationTransitionDelegate<TState, A...>>(targetState, std::move(func), std::move(callback)));
  }
  template <class... A>
  void RegisterTaskTransition(TCmd cmd, TState currentState, TState targetState,
                              std::type_identity_t<Host::Delegate<Host::Routine(A...)>> func, Host::Action callback) {
    Register(cmd, currentState,
             std::make_shared<TaskTransitionDelegate<TState, A...>>(targetState, std::move(func), std::move(callback)));
  }

  void UnregisterTransition(TCmd cmd, TState state) { transitions.erase(TransitionKey(state, cmd)); }

  // Execution. Each follows the transition registered for (CurrentState, cmd), or logs
  // "Invalid transition: " and changes nothing; the routine, operation and task forms then give empty.
  template <class... A>
  void ExecuteCommand(TCmd cmd, A... args) {
    if (auto kind = Follow<ITransitionDelegate<A...>>(cmd))
      if (kind->action()) kind->action()(args...);
  }
  template <class... A>
  Host::RoutineHandle ExecuteAsyncCommand(TCmd cmd, A... args) {
    auto kind = Follow<IAsyncTransitionDelegate<A...>>(cmd);
    if (!kind || !kind->func()) return {};
    AsyncManager* host = GrandCentralDispatch::Request<AsyncManager>();
    if (!host) return {};
    return host->StartCoroutine(kind->func()(args...));
  }
  template <class... A>
  std::shared_ptr<IOperation> ExecuteOperationCommand(TCmd cmd, A... args) {
    auto kind = Follow<IOperationDelegate<A...>>(cmd);
    return kind ? kind->StartOperation(args...) : nullptr;
  }
  template <class... A>
  std::shared_ptr<BackgroundTask> ExecuteTaskCommand(TCmd cmd, A... args) {
    auto kind = Follow<ITaskDelegate<A...>>(cmd);
    return kind ? kind->StartTask(args...) : nullptr;
  }

  // Back to the state before the first transition since the history was last emptied. With an empty
  // history there is nothing to go back to: the state stays.
  void Reset() {
    if (transitionHistory.empty()) return;
    currentState_ = transitionHistory.front()._state();
    transitionHistory.clear();
  }
  void ClearTranstionHistory() { transitionHistory.clear(); }
  // Most recent first.
  std::vector<TransitionKey> GetTransitionHistory() const {
    return std::vector<TransitionKey>(transitionHistory.rbegin(), transitionHistory.rend());
  }
  // Empty while no transition is recorded.
  std::optional<TransitionKey> PreviousTransition() const {
    if (transitionHistory.empty()) return std::nullopt;
    return transitionHistory.back();
  }
  std::optional<TState> PreviousState() const {
    if (transitionHistory.empty()) return std::nullopt;
    return transitionHistory.back()._state();
  }
  std::optional<TCmd> PreviousCommand() const {
    if (transitionHistory.empty()) return std::nullopt;
    return transitionHistory.back()._cmd();
  }

 private:
  void Register(TCmd cmd, TState currentState, std::shared_ptr<ITransition<TState>> transitionDelegate) {
    const TransitionKey key(currentState, cmd);
    if (transitions.count(key)) {
      Host::Log::Warning(Host::Format("Duplicate transition: {0} -> {1}", currentState, cmd));
      return;
    }
    transitions.emplace(key, std::move(transitionDelegate));
  }

  // Looks up, records and moves, then hands over the transition as the kind the caller executes. The
  // returned reference keeps the transition alive while its work runs, even if the work unregisters it.
  template <class Kind>
  std::shared_ptr<Kind> Follow(TCmd cmd) {
    const TransitionKey key(currentState_, cmd);
    const auto it = transitions.find(key);
    if (it == transitions.end()) {
      Host::Log::Warning(Host::Format("Invalid transition: {0} -> {1}", currentState_, cmd));
      return nullptr;
    }
    const std::shared_ptr<ITransition<TState>> transition = it->second;
    transitionHistory.push_back(key);
    currentState_ = transition->targetState();
    auto kind = std::dynamic_pointer_cast<Kind>(transition);
    if (!kind)
      Host::Log::Warning(Host::Format("Transition {0} -> {1} was executed by a form of another kind; its work did not run.",
                                      key._state(), cmd));
    return kind;
  }

  TState currentState_;
  std::unordered_map<TransitionKey, std::shared_ptr<ITransition<TState>>, typename TransitionKey::Hasher> transitions;
  // Most recent at the back.
  std::vector<TransitionKey> transitionHistory;
};

}  // namespace Velmora
