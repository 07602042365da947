// A 64-bit bit-mask storage addressed by the members of a test enumeration, one entry per member.
#pragma once

#include <cstdint>

#include "developer/LongBitMaskStorage.h"
#include "developer/MemberCount.h"

namespace Velmora::Test {

template <class T>
class LongStorageTest {
 public:
  static_assert(MemberCount<T> >= 1, "a storage test needs an enumeration with a member count");
  using Storage = std::int64_t;

  explicit LongStorageTest(Storage initial)
      : storage(initial), settings(*LongBitMaskStorage::GetStorageSettings(MemberCount<T>)) {}

  Storage Get(T progressElement) const {
    return LongBitMaskStorage::Get(storage, static_cast<int>(progressElement), settings);
  }
  // Throws std::out_of_range as the storage does; storage is then left as it was.
  void Set(T progressElement, Storage value) {
    storage = LongBitMaskStorage::Set(storage, value, static_cast<int>(progressElement), settings);
  }

  Storage storage;
  BitMaskStorageSettings settings;
};

}  // namespace Velmora::Test
