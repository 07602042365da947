/*
 * Hands tutorial messages and Lua variables to the current dialogue runtime, skipping that step
 * when there is none.
 */
#include "tutorial/Util.h"

#include "host/dialogue/DialogueManager.h"

namespace Velmora::Tutorial {

Host::Event<const std::string&>& Util::MessagePosted() {
  // Built on first use, so listeners can subscribe whatever the order of static initialisation.
  static Host::Event<const std::string&> posted;
  return posted;
}

void Util::Post(const std::string& message, bool holding) {
  // Raised before the runtime is looked up, so listeners hear a message even when no dialogue
  // manager exists.
  MessagePosted().Invoke(message);
  auto* dialogue = Host::DialogueManager::Current();
  if (!dialogue) return;
  if (holding)
    dialogue->sequencer().SendHoldingMessage(message);
  else
    dialogue->SendSequencerMessage(message);
}

void Util::StateMessage(const std::string& message) { Post(message, true); }

void Util::EndStateMessage(const std::string& message) {
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->sequencer().EndHoldingMessage(message);
}

void Util::SetLuaVariable(std::string_view name, const Host::LuaValue& value) {
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->Lua().SetVariable(name, value);
}

}  // namespace Velmora::Tutorial
