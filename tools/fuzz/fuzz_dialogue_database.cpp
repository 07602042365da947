// libFuzzer harness: any text given to the dialogue database loader either is refused or loads a
// database whose every kept link, id and field can be followed.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Host::Log::SetEcho(false);
    Host::Log::SetCapture(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto database = Host::DialogueDatabase::Parse(text, "fuzz.json");
  if (!database) return 0;
  std::set<int> actorIds, conversationIds;
  for (const auto& actor : database->Actors())
    if (!actorIds.insert(actor.id).second) __builtin_trap();
  for (const auto& conversation : database->Conversations()) {
    if (!conversationIds.insert(conversation.id).second || conversation.entries.empty()) __builtin_trap();
    if (database->FindConversation(conversation.title) != &conversation) __builtin_trap();
    std::set<int> entryIds;
    for (const auto& entry : conversation.entries) {
      if (!entryIds.insert(entry.id).second || entry.conversationId != conversation.id) __builtin_trap();
      for (int link : entry.links)
        if (!conversation.FindEntry(link)) __builtin_trap();
      for (const auto& field : entry.fields)
        if (!entry.FindField(field.title)) __builtin_trap();
    }
  }
  return 0;
}
