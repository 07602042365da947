// Packs up to ten small unsigned values into one 32-bit integer; fewer entries get wider blocks.
#pragma once

#include <cstdint>
#include <optional>

#include "developer/BitMaskStorageSettings.h"

namespace Velmora {

class IntBitMaskStorage {
 public:
  // Settings for 1 to 10 entries (k entries of 11 - k bits, at most bits 0 to 29 used); none otherwise.
  static std::optional<BitMaskStorageSettings> GetStorageSettings(int entryCount);

  // Entries outside 0 .. entryCount - 1 hold nothing and read 0.
  static std::int32_t Get(std::int32_t storage, int entryNumber, const BitMaskStorageSettings& settings);

  // Returns the storage with one entry replaced; bits outside that entry are kept. Throws
  // std::out_of_range for an entry outside the settings (checked first) or a value outside 0 .. maxValue.
  static std::int32_t Set(std::int32_t storage, std::int32_t value, int entryNumber,
                          const BitMaskStorageSettings& settings);
};

}  // namespace Velmora
