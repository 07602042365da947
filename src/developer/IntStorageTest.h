// A 32-bit bit-mask storage addressed by the members of a test enumeration, one entry per member.
#pragma once

#include <cstdint>

#include "developer/IntBitMaskStorage.h"
#include "developer/MemberCount.h"

namespace Velmora::Test {

template <class T>
class IntStorageTest {
 public:
  static_assert(MemberCount<T> >= 1, "a storage test needs an enumeration with a member count");
  using Storage = std::int32_t;

  explicit IntStorageTest(Storage initial)
      : storage(initial), settings(*IntBitMaskStorage::GetStorageSettings(MemberCount<T>)) {}

  Storage Get(T progressElement) const {
    return IntBitMaskStorage::Get(storage, static_cast<int>(progressElement), settings);
  }
  // Throws std::out_of_range as the storage does; storage is then left as it was.
  void Set(T progressElement, Storage value) {
    storage = IntBitMaskStorage::Set(storage, value, static_cast<int>(progressElement), settings);
  }

  Storage storage;
  BitMaskStorageSettings settings;
};

}  // namespace Velmora::Test
