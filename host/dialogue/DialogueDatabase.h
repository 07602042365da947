// A dialogue database: actors and conversations of dialogue entries, as loaded from one JSON file
// (format in README.md). Read-only once loaded; shared by the master database and running conversations.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

struct DialogueActor {
  int id = -1;
  std::string name;
  bool isPlayer = false;
};

// A custom field of an entry, kept in authored order; look-ups take the first of a title.
struct DialogueField {
  std::string title;
  std::string value;
};

struct DialogueEntry {
  int id = -1;
  int conversationId = -1;
  int actor = -1;       // actor id; the conversation's actor when not given
  int conversant = -1;  // actor id; the conversation's conversant when not given
  std::string text;
  std::string menuText;
  std::vector<DialogueField> fields;
  std::string conditions;  // a Lua expression; empty means always open
  std::string script;      // Lua run when the entry is shown
  std::string sequence;    // sequencer steps run while the entry is shown
  std::vector<int> links;  // entry ids in the same conversation, in authored order

  // The first field with exactly this title, or null.
  const DialogueField* FindField(std::string_view title) const;
};

struct Conversation {
  int id = -1;
  std::string title;
  int actor = -1;
  int conversant = -1;
  std::vector<DialogueEntry> entries;  // the first entry is where a conversation starts

  const DialogueEntry* FindEntry(int entryId) const;
};

class DialogueDatabase {
 public:
  // Reads a database from the resources ("Dialogue/Chapter1"), or from text naming it `fileName` in
  // errors. A file that is not a database is refused with one error (null); a bad actor, conversation,
  // entry or link logs file, conversation and entry and is left out, the rest loads.
  static std::shared_ptr<DialogueDatabase> Load(std::string_view resourcePath);
  static std::shared_ptr<DialogueDatabase> Parse(std::string_view text, std::string_view fileName);

  const std::string& Name() const { return name_; }
  const std::vector<DialogueActor>& Actors() const { return actors_; }
  const std::vector<Conversation>& Conversations() const { return conversations_; }

  const DialogueActor* FindActor(int id) const;
  const DialogueActor* FindActor(std::string_view name) const;
  const Conversation* FindConversation(int id) const;
  const Conversation* FindConversation(std::string_view title) const;

 private:
  friend class DialogueDatabaseReader;
  std::string name_;
  std::vector<DialogueActor> actors_;
  std::vector<Conversation> conversations_;
};

}  // namespace Host
