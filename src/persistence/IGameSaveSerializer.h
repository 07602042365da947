// Turns a save record into bytes and back.
#pragma once

#include <memory>

#include "persistence/GameSave.h"
#include "services/GameSaveBytes.h"

namespace Velmora {

class IGameSaveSerializer {
 public:
  virtual ~IGameSaveSerializer() = default;
  virtual ByteArray Serialize(const GameSave& gameSave) = 0;
  // Empty when the bytes hold no readable record.
  virtual std::shared_ptr<GameSave> Deserialize(const ByteArray& bytes) = 0;
};

}  // namespace Velmora
