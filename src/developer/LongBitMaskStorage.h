// Packs up to eleven small unsigned values into one 64-bit integer; fewer entries get wider blocks.
#pragma once

#include <cstdint>
#include <optional>

#include "developer/BitMaskStorageSettings.h"

namespace Velmora {

class LongBitMaskStorage {
 public:
  // Settings for 1 to 11 entries (k entries of 12 - k bits, at most bits 0 to 35 used); none otherwise.
  static std::optional<BitMaskStorageSettings> GetStorageSettings(int entryCount);

  // Entries outside 0 .. entryCount - 1 hold nothing and read 0.
  static std::int64_t Get(std::int64_t storage, int entryNumber, const BitMaskStorageSettings& settings);

  // Returns the storage with one entry replaced; bits outside that entry are kept. Throws
  // std::out_of_range for an entry outside the settings (checked first) or a value outside 0 .. maxValue.
  static std::int64_t Set(std::int64_t storage, std::int64_t value, int entryNumber,
                          const BitMaskStorageSettings& settings);
};

}  // namespace Velmora
