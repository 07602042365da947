// What the dialogue runtime shows now: the line (subtitle) and the responses that may follow it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/dialogue/DialogueDatabase.h"

namespace Host {

// A speaker or listener of a line. id is -1 for an actor the databases do not know.
struct CharacterInfo {
  int id = -1;
  std::string nameInDatabase;
  std::string displayName;  // starts as the database name; a UI may change it for the line
  bool isPlayer = false;
  bool IsNPC() const { return !isPlayer; }
};

struct Subtitle {
  CharacterInfo speakerInfo;
  CharacterInfo listenerInfo;
  std::string formattedText;
  // Valid while the conversation state that holds it lives (it keeps the database alive).
  const DialogueEntry* dialogueEntry = nullptr;
};

// A way on from the line: the entry it leads to, open when its conditions held.
struct Response {
  const DialogueEntry* destinationEntry = nullptr;
  std::string formattedText;  // the entry's menu text, else its text
  bool enabled = true;
};

struct ConversationState {
  std::shared_ptr<const DialogueDatabase> database;
  const Conversation* conversation = nullptr;
  Subtitle subtitle;
  std::vector<Response> npcResponses;  // lines of other actors that follow, in link order
  std::vector<Response> pcResponses;   // the player's choices, in link order

  bool HasAnyResponses() const { return !npcResponses.empty() || !pcResponses.empty(); }
  // The entry has no way on: the conversation ends after it.
  bool IsEndOfConversation() const { return !HasAnyResponses(); }
};

}  // namespace Host
