// The story puzzle's flow machine: a FiniteStateMachine<FlowState, FlowCommand> behind a small face.
// Kept apart because the state machine's transition template and the loading screens' namespace
// share the name Transition, and the engine's sources see both.
#pragma once

#include <memory>

#include "host/core/Delegate.h"
#include "persistence/FlowState.h"
#include "puzzle/FlowCommand.h"

namespace Velmora {
template <class TState, class TCmd>
class FiniteStateMachine;
}

namespace Velmora::Puzzle {

class PuzzleFlowMachine {
 public:
  PuzzleFlowMachine();
  ~PuzzleFlowMachine();

  FlowState CurrentState() const;
  // The work runs after the machine has moved to the target state.
  void RegisterTransition(FlowCommand command, FlowState from, FlowState to, Host::Delegate<void()> work);
  // A command with no transition from the current state changes nothing and logs a warning.
  void ExecuteCommand(FlowCommand command);
  // Back to the state of the oldest recorded transition; the history is cleared.
  void Reset();

 private:
  std::unique_ptr<FiniteStateMachine<FlowState, FlowCommand>> machine_;
};

}  // namespace Velmora::Puzzle
