// The sequencer's own commands: Continue(), WaitForMessage(X), Delay(s), SetContinueMode(true|false)
// and None().
#include <string>

#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"

namespace Host {

namespace {

// Moves the conversation on (at the runtime's next update), whatever holds the line.
class SequencerCommandContinue : public SequencerCommand {
 public:
  void Start() override {
    if (DialogueManager* manager = Manager()) manager->RequestContinue();
    Stop();
  }
};

// Runs until the message arrives; meanwhile the player cannot continue.
class SequencerCommandWaitForMessage : public SequencerCommand {
 public:
  void Start() override {
    message_ = GetParameter(0);
    if (message_.empty()) {
      Log::ErrorFormat("WaitForMessage needs the name of a message, in {0}.", Where());
      Stop();
    }
  }
  void OnMessage(std::string_view message) override {
    if (message == message_) Stop();
  }
  bool IsWaitingForMessage() const override { return true; }

 private:
  std::string message_;
};

// Runs for the given seconds.
class SequencerCommandDelay : public SequencerCommand {
 public:
  void Start() override {
    remaining_ = GetParameterAsFloat(0, -1);
    if (remaining_ < 0) {
      Log::ErrorFormat("Delay needs a number of seconds, got \"{0}\", in {1}.", GetParameter(0), Where());
      Stop();
    } else if (remaining_ == 0) {
      Stop();
    }
  }
  void Update(float dt) override {
    remaining_ -= dt;
    if (remaining_ <= 0) Stop();
  }

 private:
  float remaining_ = 0;
};

// true: every line waits for a continue; false: lines move on by themselves.
class SequencerCommandSetContinueMode : public SequencerCommand {
 public:
  void Start() override {
    const bool unset = GetParameterAsBool(0, false), set = GetParameterAsBool(0, true);
    if (ParameterCount() != 1 || unset != set) {
      Log::ErrorFormat("SetContinueMode takes true or false, got ({0}), in {1}.", GetParameters(), Where());
    } else if (DialogueManager* manager = Manager()) {
      manager->SetContinueButtonMode(set ? ContinueButtonMode::Always : ContinueButtonMode::Never);
    }
    Stop();
  }
};

class SequencerCommandNone : public SequencerCommand {
 public:
  void Start() override { Stop(); }
};

}  // namespace

}  // namespace Host

HOST_REGISTER_SEQUENCER_COMMAND(Host::SequencerCommandContinue)
HOST_REGISTER_SEQUENCER_COMMAND(Host::SequencerCommandWaitForMessage)
HOST_REGISTER_SEQUENCER_COMMAND(Host::SequencerCommandDelay)
HOST_REGISTER_SEQUENCER_COMMAND(Host::SequencerCommandSetContinueMode)
HOST_REGISTER_SEQUENCER_COMMAND(Host::SequencerCommandNone)
