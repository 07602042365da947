/*
 * Finds which conversation line is on show and puts it in front of a command's log messages. The
 * queries ask the dialogue manager afresh and cache nothing, so the answer can change between two
 * calls; a missing manager, state or entry turns into -1 or null.
 */
#include "sequencer/DravoSequencerCommand.h"

#include "host/dialogue/DialogueManager.h"

namespace {

const Host::ConversationState* CurrentState() {
  const Host::DialogueManager* manager = Host::DialogueManager::Current();
  return manager ? manager->CurrentConversationState() : nullptr;
}

}  // namespace

int DravoSequencerCommand::CurrConversationId() const {
  const Host::ConversationState* state = CurrentState();
  // The id comes from the entry on show, not from the state's conversation, as the two can differ.
  return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->conversationId : -1;
}

int DravoSequencerCommand::CurrDialogueEntryId() const {
  const Host::ConversationState* state = CurrentState();
  return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->id : -1;
}

const Host::Conversation* DravoSequencerCommand::CurrConversation() const {
  const Host::DialogueManager* manager = Host::DialogueManager::Current();
  const int id = CurrConversationId();
  if (!manager || id < 0) return nullptr;
  const Host::ConversationState* state = manager->CurrentConversationState();
  // The state's own database first: the master may hold another conversation under the same id.
  if (state && state->conversation && state->conversation->id == id) return state->conversation;
  // Reached when the state's conversation is absent or not the entry's: with an entry of
  // conversation 12 under a state holding conversation 3, 12 is looked up here.
  return manager->masterDatabase().FindConversation(id);
}

void DravoSequencerCommand::Write(Host::LogLevel level, const std::string& message) const {
  const Host::Conversation* conversation = CurrConversation();
  // Outside a conversation the title reads "(none)" and the entry -1.
  Host::Log::Write(level, Host::Format("[{0}][{1}][{2}]: {3}", conversation ? conversation->title : "(none)",
                                       CurrDialogueEntryId(), SequencerCommandName(), message));
}
