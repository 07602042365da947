// The compressor in use: the stored bytes are the plain JSON text.
#pragma once

#include "persistence/IGameSaveCompressor.h"

namespace Velmora {

class PassThroughGameSaveCompressor : public IGameSaveCompressor {
 public:
  ByteArray Compress(const ByteArray& bytes) override { return bytes; }
  ByteArray Decompress(const ByteArray& bytes) override { return bytes; }
};

}  // namespace Velmora
