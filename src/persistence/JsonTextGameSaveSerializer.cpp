#include "persistence/JsonTextGameSaveSerializer.h"

#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "persistence/PersistentState.h"
#include "persistence/SaveJsonReader.h"
#include "persistence/SaveJsonWriter.h"

namespace Velmora {

ByteArray JsonTextGameSaveSerializer::Serialize(const GameSave& gameSave) {
  SaveJsonWriter writer;
  gameSave.WriteJson(writer);
  return MakeBytes(writer.text());
}

std::shared_ptr<GameSave> JsonTextGameSaveSerializer::Deserialize(const ByteArray& bytes) {
  const auto parsed = nlohmann::json::parse(AsText(bytes), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Host::Log::Error("The game save text is not a readable JSON object; it is treated as no copy.");
    return nullptr;
  }
  std::shared_ptr<GameSave> record = PersistentState::CreateGameSave();
  if (!record) return nullptr;
  record->ReadJson(SaveJsonReader(parsed));
  return record;
}

}  // namespace Velmora
