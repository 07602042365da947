#include "tutorial/Util.h"

#include "host/dialogue/DialogueManager.h"

namespace Velmora::Tutorial {

Host::Event<const std::string&>& Util::MessagePosted() {
  static Host::Event<const std::string&> posted;
  return posted;
}

void Util::Post(const std::string& message) {
  MessagePosted().Invoke(message);
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->SendSequencerMessage(message);
}

void Util::SetLuaVariable(std::string_view name, const Host::LuaValue& value) {
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->Lua().SetVariable(name, value);
}

}  // namespace Velmora::Tutorial
