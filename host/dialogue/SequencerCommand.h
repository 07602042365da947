// Base of every sequencer command. The sequencer makes one object per step, hands it the step's
// parameters, calls Start once and keeps it running until it stops itself (Stop) or the sequence is
// stopped (the line changes, the conversation ends), when OnStopped runs instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Host {

class DialogueManager;

class SequencerCommand {
 public:
  virtual ~SequencerCommand() = default;

  virtual void Start() = 0;
  // Each frame while running; most commands do all their work in Start.
  virtual void Update(float dt) { (void)dt; }
  // The sequence was stopped while this command was still running.
  virtual void OnStopped() {}
  // A sequencer message arrived while this command was running.
  virtual void OnMessage(std::string_view message) { (void)message; }
  // While a running command answers true, the player cannot move the line on (WaitForMessage).
  virtual bool IsWaitingForMessage() const { return false; }

  // Ends the command at once; the sequence no longer counts it.
  void Stop() { stopped_ = true; }
  bool IsStopped() const { return stopped_; }

  // --- Parameters, as texts between the parentheses, trimmed.
  const std::vector<std::string>& Parameters() const { return parameters_; }
  int ParameterCount() const { return static_cast<int>(parameters_.size()); }
  bool HasParameter(int i) const { return i >= 0 && i < ParameterCount(); }
  // The text at i, or the default when i is not a position of the call.
  std::string GetParameter(int i, std::string_view defaultValue = {}) const;
  // Optional sign and decimal digits, nothing else; the default when absent or not such a number.
  int GetParameterAsInt(int i, int defaultValue) const;
  // Decimal notation (optional sign, digits, optional fraction); the default otherwise.
  float GetParameterAsFloat(int i, float defaultValue) const;
  // The word true or false in any letter case; anything else (1 and 0 included) gives the default.
  bool GetParameterAsBool(int i, bool defaultValue) const;
  // Every parameter joined with "," and no blanks.
  std::string GetParameters() const;

  // The runtime playing the sequence; null for a command run on its own (tests).
  DialogueManager* Manager() const { return manager_; }
  // Where the step came from, for log lines ("conversation "Intro" entry 12").
  const std::string& Where() const { return where_; }

  // Called by the sequencer before Start.
  void Setup(std::vector<std::string> parameters, DialogueManager* manager, std::string where);

 private:
  std::vector<std::string> parameters_;
  DialogueManager* manager_ = nullptr;
  std::string where_;
  bool stopped_ = false;
};

}  // namespace Host
