// The encryption stage of the save pipeline.
#pragma once

#include "services/GameSaveBytes.h"

namespace Velmora {

class IGameSaveEncrypter {
 public:
  virtual ~IGameSaveEncrypter() = default;
  virtual ByteArray Encrypt(const ByteArray& bytes) = 0;
  virtual ByteArray Decrypt(const ByteArray& bytes) = 0;
};

}  // namespace Velmora
