/*
 * Passes each call straight on to one owned state machine, which starts in Initial and holds all
 * the flow's state.
 */
#include "puzzle/PuzzleFlowMachine.h"

#include "framework/FiniteStateMachine.h"

namespace Velmora::Puzzle {

PuzzleFlowMachine::PuzzleFlowMachine() : machine_(std::make_unique<FiniteStateMachine<FlowState, FlowCommand>>(FlowState::Initial)) {}

// Must stay in this file: unique_ptr can only delete a complete type, and the header merely
// forward-declares the template.
PuzzleFlowMachine::~PuzzleFlowMachine() = default;

FlowState PuzzleFlowMachine::CurrentState() const { return machine_->CurrentState(); }

void PuzzleFlowMachine::RegisterTransition(FlowCommand command, FlowState from, FlowState to, Host::Delegate<void()> work) {
  machine_->RegisterTransition(command, from, to, std::move(work));
}

void PuzzleFlowMachine::ExecuteCommand(FlowCommand command) { machine_->ExecuteCommand(command); }

void PuzzleFlowMachine::Reset() { machine_->Reset(); }

}  // namespace Velmora::Puzzle
