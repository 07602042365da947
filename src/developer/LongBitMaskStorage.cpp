// 64-bit bit-mask storage: settings table and entry access.
#include "developer/LongBitMaskStorage.h"

#include "developer/BitMaskArithmetic.h"

namespace Velmora {

std::optional<BitMaskStorageSettings> LongBitMaskStorage::GetStorageSettings(int entryCount) {
  // A twelfth entry would leave blocks of zero bits, so the range ends at eleven.
  if (entryCount < 1 || entryCount > 11) return std::nullopt;
  // Width and count add up to 12: 6 entries get 6 bits each, hold 0 to 63 and take 36 bits, which
  // no longer fit a 32-bit integer.
  const int blockSize = 12 - entryCount;
  return BitMaskStorageSettings((1 << blockSize) - 1, entryCount, blockSize);
}

std::int64_t LongBitMaskStorage::Get(std::int64_t storage, int entryNumber, const BitMaskStorageSettings& settings) {
  return BitMaskArithmetic::Get(storage, entryNumber, settings);
}

std::int64_t LongBitMaskStorage::Set(std::int64_t storage, std::int64_t value, int entryNumber,
                                     const BitMaskStorageSettings& settings) {
  return BitMaskArithmetic::Set(storage, value, entryNumber, settings, "LongBitMask");
}

}  // namespace Velmora
