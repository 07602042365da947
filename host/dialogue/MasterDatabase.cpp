/*
 * Keeps the loaded databases in a list and answers lookups by asking each in turn until one has a
 * match. Where two hold the same title, id or name, the one added earlier wins, so the order of
 * AddDatabase calls matters.
 */
#include "host/dialogue/MasterDatabase.h"

#include <algorithm>

namespace Host {

void MasterDatabase::AddDatabase(std::shared_ptr<const DialogueDatabase> database) {
  // Duplicates are told by pointer, not by name: two loaded copies of one resource both go in.
  if (!database || std::find(databases_.begin(), databases_.end(), database) != databases_.end()) return;
  databases_.push_back(std::move(database));
}

bool MasterDatabase::HasDatabaseNamed(std::string_view name) const {
  return std::any_of(databases_.begin(), databases_.end(), [name](const auto& d) { return d->Name() == name; });
}

void MasterDatabase::RemoveDatabase(const std::shared_ptr<const DialogueDatabase>& database) {
  // The others keep their order; a database that is not in changes nothing.
  databases_.erase(std::remove(databases_.begin(), databases_.end(), database), databases_.end());
}

const Conversation* MasterDatabase::FindConversation(std::string_view title,
                                                     std::shared_ptr<const DialogueDatabase>* owner) const {
  for (const auto& database : databases_)
    if (const Conversation* c = database->FindConversation(title)) {
      // Written only on a match, so a failed search leaves the caller's pointer as it was.
      if (owner) *owner = database;
      return c;
    }
  return nullptr;
}

const Conversation* MasterDatabase::FindConversation(int id) const {
  for (const auto& database : databases_)
    if (const Conversation* c = database->FindConversation(id)) return c;
  return nullptr;
}

const DialogueActor* MasterDatabase::FindActor(int id) const {
  for (const auto& database : databases_)
    if (const DialogueActor* a = database->FindActor(id)) return a;
  return nullptr;
}

const DialogueActor* MasterDatabase::FindActor(std::string_view name) const {
  for (const auto& database : databases_)
    if (const DialogueActor* a = database->FindActor(name)) return a;
  return nullptr;
}

}  // namespace Host
