// The encrypter in use: the stored bytes are the plain JSON text.
#pragma once

#include "persistence/IGameSaveEncrypter.h"

namespace Velmora {

class PassThroughGameSaveEncrypter : public IGameSaveEncrypter {
 public:
  ByteArray Encrypt(const ByteArray& bytes) override { return bytes; }
  ByteArray Decrypt(const ByteArray& bytes) override { return bytes; }
};

}  // namespace Velmora
