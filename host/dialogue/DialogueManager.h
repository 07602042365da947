// The dialogue runtime: plays conversations from the master database through one dialogue UI, with
// the game's Lua interpreter for conditions and scripts and a sequencer for each line.
//
// Order of events. StartConversation: conversationStarted, the UI's Open, then the first line. Each
// line: the previous line's sequence stops and the UI hides it (HideSubtitle), then the conditions of
// the entries the line links to (which responses are open), the entry's script, conversationLine, the
// UI's ShowSubtitle, then the entry's sequence. When the conversation ends
// (no way on, StopConversation, or a new start while it runs): the sequence is stopped, the UI
// closes, and conversationEnded carries the title; IsConversationActive is already false then, so a
// listener may start the next conversation.
//
// Conditions and scripts are compiled once per loaded database (DialogueScriptCache). A failing one
// is one error line naming the database, conversation and entry: a condition then counts as false,
// a script's line still shows, and a conversation that runs out of ways on ends as any other, with
// conversationEnded, so whoever waits for it goes on.
//
// A conversation that comes back to a line it showed with nothing from outside in between (the
// player's continue or choice, or a sequencer message the game posts) would go round for ever: the
// runtime logs the entries of the round and ends it.
//
// Moving on: ContinueConversation moves to the next line at once when called from outside the
// runtime, and at the next Update when called while a line is being shown (from a script, an event
// or a sequencer command), so a conversation never recurses into itself. In ContinueButtonMode Never a
// line also moves on by itself at the Update after its sequence has finished. While a WaitForMessage
// runs, the player's continue is ignored. A line with the player's choices shows them through the UI's
// ShowResponses and waits for ChooseResponse; other actors' lines that follow are taken in link order,
// the first whose conditions hold.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Event.h"
#include "host/dialogue/ContinueButtonMode.h"
#include "host/dialogue/ConversationState.h"
#include "host/dialogue/DialogueScriptCache.h"
#include "host/dialogue/MasterDatabase.h"
#include "host/dialogue/Sequencer.h"
#include "host/lua/LuaState.h"
#include "host/objects/Handle.h"

namespace Host {

class DialogueUI;
class Transform;

class DialogueManager {
 public:
  DialogueManager();
  ~DialogueManager();
  DialogueManager(const DialogueManager&) = delete;
  DialogueManager& operator=(const DialogueManager&) = delete;

  // The runtime constructed last of those still alive; null when there is none. The living runtimes
  // form a stack: when the newest goes, the one before it is current again.
  static DialogueManager* Current();

  MasterDatabase& masterDatabase() { return master_; }
  const MasterDatabase& masterDatabase() const { return master_; }
  void AddDatabase(std::shared_ptr<const DialogueDatabase> database);
  void RemoveDatabase(const std::shared_ptr<const DialogueDatabase>& database);
  LuaState& Lua() { return lua_; }
  DialogueScriptCache& scripts() { return scripts_; }
  Sequencer& sequencer() { return sequencer_; }

  // The UI lines are shown on from now on; empty: none (lines still play, unseen).
  void UseDialogueUI(Handle<DialogueUI> ui);
  DialogueUI* ActiveDialogueUI() const;

  // Starts the conversation with this title at entryId (-1: its first entry). A conversation that is
  // running ends first, and so does any that its end listeners start in turn. An unknown title or
  // entry logs one error and starts nothing; so do end listeners that never stop starting new ones.
  bool StartConversation(std::string_view title, Handle<Transform> actor = {}, Handle<Transform> conversant = {},
                         int entryId = -1);
  void StopConversation();
  // The player's continue (the UI's OnContinue): ignored while a WaitForMessage holds the line.
  void ContinueConversation();
  // A continue that nothing holds back: the sequence's Continue().
  void RequestContinue();
  // Index into the player's responses of the current line; refused when none are being shown.
  void ChooseResponse(int index);
  void SendSequencerMessage(std::string_view message);
  // Runs the sequencer, then any continue that is due.
  void Update(float dt);

  bool IsConversationActive() const { return active_; }
  // The player's answers are up and the line waits for one (ChooseResponse).
  bool IsShowingResponses() const { return active_ && showingResponses_; }
  // The line shown now; null when no conversation runs.
  const ConversationState* CurrentConversationState() const { return active_ ? state_.get() : nullptr; }
  const std::string& LastConversationStarted() const { return lastStarted_; }
  Transform* CurrentActor() const;
  Transform* CurrentConversant() const;

  ContinueButtonMode continueButtonMode() const { return continueMode_; }
  void SetContinueButtonMode(ContinueButtonMode mode) { continueMode_ = mode; }

  // "database "Dialogue/Chapter 1" conversation "Intro" entry 12": the current line, for log lines.
  std::string DescribeCurrentLine() const;

  Event<Transform*> conversationStarted;
  Event<const Subtitle&> conversationLine;
  Event<const std::string&> conversationEnded;

 private:
  void ShowEntry(const DialogueEntry& entry);
  void Advance();
  void EndConversation();
  // The UI's HideSubtitle for the line being left.
  void HideCurrentSubtitle();
  // Something from outside the runtime moved the conversation on: the lines shown so far are no round.
  void NoteOutsideInput();
  // Ends the conversation that came back to `entry`, after one error line naming the round.
  void EndRound(const DialogueEntry& entry);
  CharacterInfo MakeCharacterInfo(int actorId) const;
  template <class F>
  void Guard(std::string_view what, F&& call);

  MasterDatabase master_;
  LuaState lua_;
  DialogueScriptCache scripts_{lua_};  // after lua_: it lets go of its chunks first
  Sequencer sequencer_{this};
  Handle<DialogueUI> ui_;
  Handle<Transform> actor_;
  Handle<Transform> conversant_;
  std::shared_ptr<ConversationState> state_;  // a new one per line; callbacks hold theirs
  std::string lastStarted_;
  ContinueButtonMode continueMode_ = ContinueButtonMode::Always;
  bool active_ = false;
  bool showingResponses_ = false;
  bool continuePending_ = false;
  int showing_ = 0;             // depth of line shows in progress; a continue then waits for Update
  std::uint64_t generation_ = 0;  // changes with every line shown and every end
  std::vector<int> walk_;         // entries shown since the last input from outside, in order
};

}  // namespace Host
