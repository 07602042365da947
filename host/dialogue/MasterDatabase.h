// The databases the dialogue runtime plays from, searched in the order they were added.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/dialogue/DialogueDatabase.h"

namespace Host {

class MasterDatabase {
 public:
  // Adding a database that is already in does nothing; a running conversation keeps its own database
  // alive, so removing one mid-conversation is safe.
  void AddDatabase(std::shared_ptr<const DialogueDatabase> database);
  void RemoveDatabase(const std::shared_ptr<const DialogueDatabase>& database);
  void Clear() { databases_.clear(); }
  std::size_t Count() const { return databases_.size(); }
  // Whether a database read from this resource path (its Name) is in, whichever copy it is.
  bool HasDatabaseNamed(std::string_view name) const;

  // The first match over all databases; the owner, when asked, is the database it came from.
  const Conversation* FindConversation(std::string_view title,
                                       std::shared_ptr<const DialogueDatabase>* owner = nullptr) const;
  const Conversation* FindConversation(int id) const;
  const DialogueActor* FindActor(int id) const;
  const DialogueActor* FindActor(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<const DialogueDatabase>> databases_;
};

}  // namespace Host
