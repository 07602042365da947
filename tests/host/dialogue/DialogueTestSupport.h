// Shared by the dialogue runtime's tests: an event record, a UI that writes into it and two test
// commands (StayActive records its start and its stop; Throw throws from its start).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Format.h"
#include "host/dialogue/DialogueManager.h"
#include "host/dialogue/DialogueUI.h"
#include "host/dialogue/SequencerCommand.h"

namespace Testing {

inline std::vector<std::string>& DialogueEvents() {
  static std::vector<std::string> events;
  return events;
}

class RecordingDialogueUI : public Host::DialogueUI {
 public:
  void Open() override { DialogueEvents().push_back("open"); }
  void Close() override { DialogueEvents().push_back("close"); }
  void ShowSubtitle(const Host::Subtitle* s) override {
    DialogueEvents().push_back(s && s->dialogueEntry ? Host::Format("subtitle {0}", s->dialogueEntry->id) : "subtitle none");
  }
  void HideSubtitle(const Host::Subtitle& s) override {
    DialogueEvents().push_back(Host::Format("hide {0}", s.dialogueEntry->id));
  }
  void ShowResponses(const Host::Subtitle&, const std::vector<Host::Response>& responses, float) override {
    std::string text = "responses";
    for (const auto& r : responses) text += " " + r.formattedText;
    DialogueEvents().push_back(text);
  }
  void HideResponses() override { DialogueEvents().push_back("hide responses"); }
};

class SequencerCommandStayActive : public Host::SequencerCommand {
 public:
  void Start() override { DialogueEvents().push_back(GetParameter(0) + " started"); }
  void OnStopped() override { DialogueEvents().push_back(GetParameter(0) + " stopped"); }
};

class SequencerCommandThrow : public Host::SequencerCommand {
 public:
  void Start() override { throw std::runtime_error("no provider for the request"); }
};

// Post(X) posts X at once, then stops; another command's wait sees it at the next update.
class SequencerCommandPost : public Host::SequencerCommand {
 public:
  void Start() override {
    if (Manager()) Manager()->SendSequencerMessage(GetParameter(0));
    Stop();
  }
};

// StopHere() ends the conversation from inside its own line's sequence.
class SequencerCommandStopHere : public Host::SequencerCommand {
 public:
  void Start() override {
    if (Manager()) Manager()->StopConversation();
    DialogueEvents().push_back("after stop");
  }
};

}  // namespace Testing
