// An encrypter that hands back a copy of the bytes unchanged.
#pragma once

#include <vector>

#include "persistence/IGameSaveEncrypter.h"

namespace Velmora {

class CopyThroughGameSaveEncrypter : public IGameSaveEncrypter {
 public:
  ByteArray Encrypt(const ByteArray& bytes) override { return Copy(bytes); }
  ByteArray Decrypt(const ByteArray& bytes) override { return Copy(bytes); }

 private:
  static ByteArray Copy(const ByteArray& bytes) {
    return bytes ? std::make_shared<const std::vector<std::uint8_t>>(*bytes) : nullptr;
  }
};

}  // namespace Velmora
