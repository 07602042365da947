// 32-bit bit-mask storage: settings table and entry access.
#include "developer/IntBitMaskStorage.h"

#include "developer/BitMaskArithmetic.h"

namespace Velmora {

std::optional<BitMaskStorageSettings> IntBitMaskStorage::GetStorageSettings(int entryCount) {
  // An eleventh entry would leave blocks of zero bits, so the range ends at ten.
  if (entryCount < 1 || entryCount > 10) return std::nullopt;
  // Width and count add up to 11: 3 entries get 8 bits each and a largest value of (1 << 8) - 1 =
  // 255, 24 bits in all.
  const int blockSize = 11 - entryCount;
  return BitMaskStorageSettings((1 << blockSize) - 1, entryCount, blockSize);
}

std::int32_t IntBitMaskStorage::Get(std::int32_t storage, int entryNumber, const BitMaskStorageSettings& settings) {
  return BitMaskArithmetic::Get(storage, entryNumber, settings);
}

std::int32_t IntBitMaskStorage::Set(std::int32_t storage, std::int32_t value, int entryNumber,
                                    const BitMaskStorageSettings& settings) {
  return BitMaskArithmetic::Set(storage, value, entryNumber, settings, "IntBitMask");
}

}  // namespace Velmora
