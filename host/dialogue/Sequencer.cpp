/*
 * Plays one sequence at a time: Play starts the steps that are due and parks the rest in pending_,
 * and Update handles posted messages, then timed steps, then the running commands. Commands may
 * call back into the sequencer, so Stop changes generation_, and the loops that start or update
 * commands give up when it is no longer the number they began with. Ended commands move to
 * retired_ instead of being destroyed at once, because their own code may still be on the stack.
 * Stamps put steps, commands and messages in one order.
 */
#include "host/dialogue/Sequencer.h"

#include <algorithm>
#include <exception>

#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

namespace Host {

namespace {

// An exception ends the command that threw and goes no further, so the other commands play on.
template <class F>
void Guarded(SequencerCommand& command, std::string_view name, std::string_view where, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::ErrorFormat("Sequencer command {0} failed in {1}: {2}; it is ended.", name, where, e.what());
    command.Stop();
  } catch (...) {
    Log::ErrorFormat("Sequencer command {0} failed in {1}; it is ended.", name, where);
    command.Stop();
  }
}

}  // namespace

Sequencer::Scope::~Scope() {
  // Only the outermost scope destroys retired commands; a nested one may have been entered from
  // inside such a command.
  if (--sequencer.depth_ == 0) sequencer.retired_.clear();
}

Sequencer::~Sequencer() {
  // Commands still running are dropped without OnStopped: the owner is going away.
  running_.clear();
}

void Sequencer::Play(std::string_view sequence, std::string where) {
  Scope scope(*this);
  Stop();
  // Taken after Stop, which changes it; a later difference means a command stopped or replaced
  // this sequence.
  const std::uint64_t generation = generation_;
  where_ = std::move(where);
  elapsed_ = 0;
  ParsedSequence parsed = SequenceParser::Parse(sequence);
  for (const std::string& error : parsed.errors)
    Log::ErrorFormat("Sequencer: malformed step in {0}: {1}; the step is skipped.", where_, error);
  // Immediate steps wait here until all steps are sorted, so those waiting for a message are
  // already pending when the first command runs and may send it.
  std::vector<SequenceStep> now;
  for (SequenceStep& step : parsed.steps) {
    // A step at a message that already holds is due now, in its place among the immediate steps.
    if (!step.atMessage.empty() && IsMessageHolding(step.atMessage))
      now.push_back(std::move(step));
    else if (!step.atMessage.empty() || step.atTime > 0)
      pending_.push_back({std::move(step), ++stamp_});
    else
      now.push_back(std::move(step));
  }
  for (SequenceStep& step : now) {
    StartStep(std::move(step));
    if (generation != generation_) return;
  }
}

void Sequencer::Stop() {
  Scope scope(*this);
  ++generation_;
  pending_.clear();
  // Taken out first, so an OnStopped that calls back finds an empty list. These commands bypass
  // Reap, so their sendMessage is not posted.
  std::vector<Running> stopping = std::move(running_);
  running_.clear();
  for (Running& r : stopping) {
    SequencerCommand& command = *r.command;
    Guarded(command, r.name, where_, [&] { command.OnStopped(); });
    retired_.push_back(std::move(r.command));
  }
}

void Sequencer::SendMessage(std::string_view message) { Post(std::string(message)); }

void Sequencer::SendHoldingMessage(std::string_view message) {
  // Held once however often it is sent, so one EndHoldingMessage is enough; the post below happens
  // each time.
  if (!IsMessageHolding(message)) holding_.emplace_back(message);
  Post(std::string(message));
}

void Sequencer::EndHoldingMessage(std::string_view message) { std::erase(holding_, message); }

bool Sequencer::IsMessageHolding(std::string_view message) const {
  return std::find(holding_.begin(), holding_.end(), message) != holding_.end();
}

bool Sequencer::IsWaitingForMessage() const {
  for (const Running& r : running_)
    if (!r.command->IsStopped() && r.command->IsWaitingForMessage()) return true;
  return false;
}

void Sequencer::Update(float dt) {
  Scope scope(*this);
  const std::uint64_t generation = generation_;
  elapsed_ += dt > 0 ? dt : 0;

  // A message that reaches posted_ during this loop waits for the next Update, so commands
  // answering each other cannot keep it running.
  std::vector<Posted> posted = std::move(posted_);
  posted_.clear();
  for (const Posted& message : posted) {
    const bool live = StartDueSteps(
        [&](const Pending& p) { return p.step.atMessage == message.message && p.stamp < message.stamp; }, generation);
    if (!live) return;
    for (std::size_t i = 0; i < running_.size(); ++i) {
      // A command stamped after the message does not hear it; the same rule holds for the pending
      // steps above.
      if (running_[i].stamp >= message.stamp || running_[i].command->IsStopped()) continue;
      SequencerCommand& command = *running_[i].command;
      const std::string name = running_[i].name;  // the list may be replaced during the call
      Guarded(command, name, where_, [&] { command.OnMessage(message.message); });
      if (generation != generation_) return;
    }
    Reap();
  }

  // With a dt of 0.5, a step @1.5 starts in the third Update, and its command, if still running,
  // gets this frame's Update below as well.
  if (!StartDueSteps([&](const Pending& p) { return p.step.atMessage.empty() && p.step.atTime <= elapsed_; },
                     generation))
    return;

  for (std::size_t i = 0; i < running_.size(); ++i) {
    SequencerCommand& command = *running_[i].command;
    if (command.IsStopped()) continue;
    const std::string name = running_[i].name;
    Guarded(command, name, where_, [&] { command.Update(dt); });
    if (generation != generation_) return;
  }
  Reap();
}

void Sequencer::StartStep(SequenceStep step) {
  std::unique_ptr<SequencerCommand> command = SequencerCommandRegistry::Make(step.name);
  if (!command) {
    Log::ErrorFormat("Sequencer: unknown command {0}() in {1}; it is skipped.", step.name, where_);
    return;
  }
  const std::uint64_t generation = generation_;
  command->Setup(std::move(step.parameters), manager_, where_);
  // The object stays put when the unique_ptr moves, and retired_ keeps it alive if Start stops the
  // sequence.
  SequencerCommand& started = *command;
  // Kept in the list before Start so a Stop from inside Start finds and retires it.
  running_.push_back({step.name, std::move(command), std::move(step.sendMessage), ++stamp_});
  Guarded(started, step.name, where_, [&] { started.Start(); });
  if (generation != generation_) return;
  if (!DeliverHolding(started, step.name, generation)) return;
  Reap();
}

bool Sequencer::DeliverHolding(SequencerCommand& command, const std::string& name, std::uint64_t generation) {
  if (holding_.empty()) return true;
  // A copy: the command may end a state from inside OnMessage.
  const std::vector<std::string> holding = holding_;
  for (const std::string& message : holding) {
    if (command.IsStopped()) break;
    Guarded(command, name, where_, [&] { command.OnMessage(message); });
    if (generation != generation_) return false;
  }
  return true;
}

void Sequencer::Reap() {
  for (std::size_t i = 0; i < running_.size();) {
    if (running_[i].command->IsStopped()) {
      if (!running_[i].sendMessage.empty()) Post(std::move(running_[i].sendMessage));
      retired_.push_back(std::move(running_[i].command));
      running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

bool Sequencer::StartDueSteps(const std::function<bool(const Pending&)>& due, std::uint64_t generation) {
  for (std::size_t i = 0; i < pending_.size();) {
    if (!due(pending_[i])) {
      ++i;
      continue;
    }
    // Taken out before it starts, since the command may change pending_. Steps due together start
    // in text order, not by time: if one long Update reaches both, "A()@2; B()@1" starts A first.
    SequenceStep step = std::move(pending_[i].step);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    StartStep(std::move(step));
    if (generation != generation_) return false;
  }
  return true;
}

}  // namespace Host
