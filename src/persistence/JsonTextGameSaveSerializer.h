// Stores a record as its compact JSON text in ASCII bytes, and reads such text onto a fresh record.
#pragma once

#include "persistence/IGameSaveSerializer.h"

namespace Velmora {

class JsonTextGameSaveSerializer : public IGameSaveSerializer {
 public:
  ByteArray Serialize(const GameSave& gameSave) override;
  // Text that is not a JSON object, or not JSON at all, gives no record (logged), never a crash.
  std::shared_ptr<GameSave> Deserialize(const ByteArray& bytes) override;
};

}  // namespace Velmora
