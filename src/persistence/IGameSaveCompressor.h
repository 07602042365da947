// The compression stage of the save pipeline.
#pragma once

#include "services/GameSaveBytes.h"

namespace Velmora {

class IGameSaveCompressor {
 public:
  virtual ~IGameSaveCompressor() = default;
  virtual ByteArray Compress(const ByteArray& bytes) = 0;
  virtual ByteArray Decompress(const ByteArray& bytes) = 0;
};

}  // namespace Velmora
