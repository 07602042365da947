// libFuzzer harness: any text given to the dialogue database loader either is refused or loads a
// database whose every kept link, id and field can be followed. Text that is not JSON is fed too: the
// loader's refusal of it is part of what is tested.
// Seeds: assets/Dialogue tests/fixtures/Dialogue
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "FuzzSupport.h"
#include "host/dialogue/DialogueDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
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
