// Runs one line's sequence: starts its steps now, after a delay or when a message arrives, keeps the
// commands that stay active, and stops them all when the line changes or the conversation ends.
//
// A message posted with SendMessage releases the waits that existed when it was posted, at the
// sequencer's next Update. Waits (@Message) are registered before the immediate steps start, so an
// immediate step may release them. An unknown command, or a command that throws (the bus throws when
// a request has no provider), is one error line; the rest of the sequence goes on.
//
// Some messages name a state that lasts ("PuzzleWon": the board is solved), and the player may bring
// it about before the line that waits for it is shown. The game sends those with SendHoldingMessage:
// until EndHoldingMessage, a wait that starts later (an @Message step, a command such as
// WaitForMessage) is released at once, so a line never waits for what has already happened. Holding
// messages outlive line changes and conversations; they go with the runtime (its scene).
#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/dialogue/SequenceParser.h"
#include "host/dialogue/SequencerCommand.h"

namespace Host {

class DialogueManager;

class Sequencer {
 public:
  explicit Sequencer(DialogueManager* manager = nullptr) : manager_(manager) {}
  ~Sequencer();
  Sequencer(const Sequencer&) = delete;
  Sequencer& operator=(const Sequencer&) = delete;

  // Stops what runs, then plays `sequence`; `where` names its line in log lines.
  void Play(std::string_view sequence, std::string where);
  // Ends every running command (OnStopped), drops the waiting and timed steps. Messages already
  // posted stay queued for the next Update.
  void Stop();
  void SendMessage(std::string_view message);
  // Posts the message and keeps it holding; sending it again while it holds posts it again.
  void SendHoldingMessage(std::string_view message);
  // The state is over: later waits for the message wait again. Nothing when it does not hold.
  void EndHoldingMessage(std::string_view message);
  bool IsMessageHolding(std::string_view message) const;
  void Update(float dt);

  // Something runs, waits for time or waits for a message.
  bool IsPlaying() const { return !running_.empty() || !pending_.empty(); }
  // A WaitForMessage command is holding the line.
  bool IsWaitingForMessage() const;
  std::size_t RunningCount() const { return running_.size(); }

 private:
  struct Running {
    std::string name;
    std::unique_ptr<SequencerCommand> command;
    std::string sendMessage;
    std::uint64_t stamp = 0;
  };
  struct Pending {
    SequenceStep step;
    std::uint64_t stamp = 0;
  };
  struct Posted {
    std::string message;
    std::uint64_t stamp = 0;
  };
  // Depth of calls into this sequencer; commands replaced while one runs are freed at the outermost.
  struct Scope {
    explicit Scope(Sequencer& s) : sequencer(s) { ++sequencer.depth_; }
    ~Scope();
    Sequencer& sequencer;
  };

  void StartStep(SequenceStep step);
  // Hands every holding message to a command that has just started; false once the sequence ended.
  bool DeliverHolding(SequencerCommand& command, const std::string& name, std::uint64_t generation);
  // Starts, in order, every pending step that `due` accepts; false once a step ended this sequence
  // (its generation changed), when the caller must stop walking.
  bool StartDueSteps(const std::function<bool(const Pending&)>& due, std::uint64_t generation);
  // Removes the commands that stopped themselves, posting their ->Message.
  void Reap();
  void Post(std::string message) { posted_.push_back({std::move(message), ++stamp_}); }

  DialogueManager* manager_ = nullptr;
  std::string where_;
  std::vector<Running> running_;
  std::vector<Pending> pending_;  // steps waiting for a time (atTime > 0) or a message
  std::vector<Posted> posted_;
  std::vector<std::string> holding_;  // in the order they began to hold
  std::vector<std::unique_ptr<SequencerCommand>> retired_;
  float elapsed_ = 0;
  std::uint64_t stamp_ = 0;
  std::uint64_t generation_ = 0;  // changes whenever the sequence is stopped or replaced
  int depth_ = 0;
};

}  // namespace Host
