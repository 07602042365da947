// Compiling each entry's Lua once per database load, and running it from the cache.
#include "host/dialogue/DialogueScriptCache.h"

#include "host/core/Format.h"

namespace Host {

namespace {
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

// The cache must be destroyed before the LuaState it refers to: the chunks are handed back through
// lua_ here.
DialogueScriptCache::~DialogueScriptCache() {
  for (auto& [address, chunks] : databases_) Release(chunks);
}

std::string DialogueScriptCache::Describe(const DialogueDatabase* database, const Conversation& conversation, int entryId) {
  return Format("database \"{0}\" conversation \"{1}\" entry {2}", database ? database->Name() : std::string(),
                conversation.title, entryId);
}

bool DialogueScriptCache::AreConditionsTrue(const std::shared_ptr<const DialogueDatabase>& database,
                                            const Conversation& conversation, const DialogueEntry& entry) {
  return Call(database, conversation, entry, true);
}

bool DialogueScriptCache::RunScript(const std::shared_ptr<const DialogueDatabase>& database,
                                    const Conversation& conversation, const DialogueEntry& entry) {
  return Call(database, conversation, entry, false);
}

bool DialogueScriptCache::Call(const std::shared_ptr<const DialogueDatabase>& database, const Conversation& conversation,
                               const DialogueEntry& entry, bool conditions) {
  const std::string& text = conditions ? entry.conditions : entry.script;
  // Text of only spaces, tabs and line breaks succeeds before a slot is made: conditions hold, a
  // script has nothing to run.
  if (IsBlank(text)) return true;
  // A callable, so a chunk taken from the cache does not format this text up front. It captures by
  // reference and must not be kept beyond this call.
  const auto where = [&] { return Describe(database.get(), conversation, entry.id) + (conditions ? " conditions" : " script"); };
  Compiled& compiled = Slot(database, entry);
  // A reference into the cache: assigning to it below is what stores the compiled chunk for the
  // next call.
  LuaState::Chunk& chunk = conditions ? compiled.conditions : compiled.script;
  if (chunk == LuaState::Chunk::Invalid) {
    // A text that does not compile is tried again (and reported again) each time the line is reached.
    chunk = conditions ? lua_.CompileCondition(text, where()) : lua_.CompileScript(text, where());
    if (chunk == LuaState::Chunk::Invalid) return false;
  }
  return conditions ? lua_.IsTrue(chunk, where) : lua_.Run(chunk, where);
}

DialogueScriptCache::Compiled& DialogueScriptCache::Slot(const std::shared_ptr<const DialogueDatabase>& database,
                                                         const DialogueEntry& entry) {
  // Databases are keyed by raw address, which alone does not prove identity; the weak_ptr beside
  // the entries tells whether their database still lives.
  auto [it, added] = databases_.try_emplace(database.get());
  DatabaseChunks& chunks = it->second;
  // The address of a database that is gone, taken by one loaded since: nothing compiled holds.
  if (!added && chunks.database.expired()) {
    Release(chunks);
    chunks.entries.clear();
    // Treated as new from here, so the weak_ptr below is pointed at the present owner; otherwise
    // each call would throw the chunks away again.
    added = true;
  }
  if (added) chunks.database = database;
  return chunks.entries[&entry];
}

void DialogueScriptCache::Prune() {
  for (auto it = databases_.begin(); it != databases_.end();) {
    if (it->second.database.expired()) {
      Release(it->second);
      it = databases_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t DialogueScriptCache::CompiledCount() const {
  std::size_t count = 0;
  // An entry adds 0, 1 or 2: one for each of its two chunks that is not Invalid.
  for (const auto& [address, chunks] : databases_)
    for (const auto& [entry, compiled] : chunks.entries)
      count += (compiled.conditions != LuaState::Chunk::Invalid) + (compiled.script != LuaState::Chunk::Invalid);
  return count;
}

void DialogueScriptCache::Release(DatabaseChunks& chunks) {
  for (auto& [entry, compiled] : chunks.entries) {
    lua_.Release(compiled.conditions);
    lua_.Release(compiled.script);
    // Back to Invalid, so Call compiles again instead of running a released chunk.
    compiled = {};
  }
}

}  // namespace Host
