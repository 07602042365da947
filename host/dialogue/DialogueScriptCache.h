// The conditions and scripts of the dialogue entries in play, compiled once per loaded database and
// run from then on without compiling again. A database that is loaded anew (a new object, even at the
// address of one that is gone) gets its entries compiled anew.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "host/dialogue/DialogueDatabase.h"
#include "host/lua/LuaState.h"

namespace Host {

class DialogueScriptCache {
 public:
  explicit DialogueScriptCache(LuaState& lua) : lua_(lua) {}
  ~DialogueScriptCache();
  DialogueScriptCache(const DialogueScriptCache&) = delete;
  DialogueScriptCache& operator=(const DialogueScriptCache&) = delete;

  // Whether the entry may be taken: empty conditions hold; an error is one line naming the
  // database, conversation and entry, and counts as false.
  bool AreConditionsTrue(const std::shared_ptr<const DialogueDatabase>& database, const Conversation& conversation,
                         const DialogueEntry& entry);
  // Runs the entry's script (nothing when empty); false after one error line as above.
  bool RunScript(const std::shared_ptr<const DialogueDatabase>& database, const Conversation& conversation,
                 const DialogueEntry& entry);
  // Lets go of what was compiled for databases nobody holds any more.
  void Prune();
  std::size_t CompiledCount() const;

  // "database "Dialogue/Chapter 1" conversation "Intro" entry 12", for error lines.
  static std::string Describe(const DialogueDatabase* database, const Conversation& conversation, int entryId);

 private:
  struct Compiled {
    LuaState::Chunk conditions = LuaState::Chunk::Invalid;
    LuaState::Chunk script = LuaState::Chunk::Invalid;
  };
  struct DatabaseChunks {
    std::weak_ptr<const DialogueDatabase> database;
    std::unordered_map<const DialogueEntry*, Compiled> entries;
  };

  // The entry's conditions (true) or script (false), compiled when not yet.
  bool Call(const std::shared_ptr<const DialogueDatabase>& database, const Conversation& conversation,
            const DialogueEntry& entry, bool conditions);
  Compiled& Slot(const std::shared_ptr<const DialogueDatabase>& database, const DialogueEntry& entry);
  void Release(DatabaseChunks& chunks);

  LuaState& lua_;
  std::unordered_map<const DialogueDatabase*, DatabaseChunks> databases_;
};

}  // namespace Host
