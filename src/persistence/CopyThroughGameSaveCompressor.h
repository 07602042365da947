// A compressor that hands back a copy of the bytes unchanged.
#pragma once

#include <vector>

#include "persistence/IGameSaveCompressor.h"

namespace Velmora {

class CopyThroughGameSaveCompressor : public IGameSaveCompressor {
 public:
  ByteArray Compress(const ByteArray& bytes) override { return Copy(bytes); }
  ByteArray Decompress(const ByteArray& bytes) override { return Copy(bytes); }

 private:
  static ByteArray Copy(const ByteArray& bytes) {
    return bytes ? std::make_shared<const std::vector<std::uint8_t>>(*bytes) : nullptr;
  }
};

}  // namespace Velmora
