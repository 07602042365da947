// How a bit-mask storage is divided: how many entries, how wide each is and the largest value one holds.
#pragma once

namespace Velmora {

struct BitMaskStorageSettings {
  BitMaskStorageSettings(int maxValue, int entryCount, int blockSize)
      : maxValue(maxValue), entryCount(entryCount), blockSize(blockSize) {}

  int maxValue;    // 2^blockSize - 1
  int entryCount;
  int blockSize;   // bits per entry; entry n occupies bits n*blockSize .. n*blockSize + blockSize - 1
};

}  // namespace Velmora
