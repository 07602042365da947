// The block arithmetic both bit-mask storages share, done on unsigned words so no shift is undefined.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "developer/BitMaskStorageSettings.h"
#include "host/core/Format.h"

namespace Velmora::BitMaskArithmetic {

// True when entry entryNumber lies inside the settings and inside a Word.
template <class Word>
bool HoldsEntry(int entryNumber, const BitMaskStorageSettings& settings) {
  return entryNumber >= 0 && entryNumber < settings.entryCount && settings.blockSize > 0 &&
         static_cast<long long>(entryNumber + 1) * settings.blockSize <= std::numeric_limits<Word>::digits;
}

template <class Signed>
Signed Get(Signed storage, int entryNumber, const BitMaskStorageSettings& settings) {
  using Word = std::make_unsigned_t<Signed>;
  if (!HoldsEntry<Word>(entryNumber, settings)) return 0;
  const int shift = entryNumber * settings.blockSize;
  const Word mask = static_cast<Word>(static_cast<Word>(settings.maxValue) << shift);
  return static_cast<Signed>((static_cast<Word>(storage) & mask) >> shift);
}

// kind is "IntBitMask" or "LongBitMask", as the error texts name the storage.
template <class Signed>
Signed Set(Signed storage, Signed value, int entryNumber, const BitMaskStorageSettings& settings,
           const char* kind) {
  using Word = std::make_unsigned_t<Signed>;
  if (!HoldsEntry<Word>(entryNumber, settings)) {
    throw std::out_of_range(
        Host::Format("The maximum number of entries for this {0} is {1}", kind, settings.entryCount));
  }
  // A negative value would spill its sign bits over every other entry, so it is refused like a large one.
  if (value > settings.maxValue || value < 0) {
    throw std::out_of_range(Host::Format("The maximum value for a {0} with {1} entries is {2}", kind,
                                         settings.entryCount, settings.maxValue));
  }
  const int shift = entryNumber * settings.blockSize;
  const Word mask = static_cast<Word>(static_cast<Word>(settings.maxValue) << shift);
  const Word placed = static_cast<Word>(static_cast<Word>(value) << shift);
  return static_cast<Signed>((static_cast<Word>(storage) & ~mask) | placed);
}

}  // namespace Velmora::BitMaskArithmetic
