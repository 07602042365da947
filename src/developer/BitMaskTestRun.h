// The run both bit-mask test components make for each enumeration, writing what it reads to the log.
#pragma once

#include <stdexcept>
#include <string>

#include "developer/MemberCount.h"
#include "host/core/Log.h"

namespace Velmora::Test {

// StorageTest is IntStorageTest<T> or LongStorageTest<T>; heading is "Int" or "Long".
template <class StorageTest, class T>
void RunBitMaskTest(const char* heading) {
  StorageTest test(0);
  const int count = MemberCount<T>;
  using Storage = typename StorageTest::Storage;
  const Storage maxValue = test.settings.maxValue;
  Host::Log::Info(Host::Format("///// {0} Test {1} /////", heading, count));

  const auto setAllThenLog = [&](Storage value) {
    for (int entry = 0; entry < count; ++entry) test.Set(static_cast<T>(entry), value);
    for (int entry = 0; entry < count; ++entry) Host::Log::Info(Host::ToText(test.Get(static_cast<T>(entry))));
  };
  setAllThenLog(maxValue);
  setAllThenLog(1);

  // Both writes below are out of range on purpose: the storage must refuse them.
  try {
    test.Set(static_cast<T>(count + 1), 0);
  } catch (const std::out_of_range& error) {
    Host::Log::Info(error.what());
  }
  try {
    test.Set(static_cast<T>(1), maxValue + 1);
  } catch (const std::out_of_range& error) {
    Host::Log::Info(error.what());
  }
}

}  // namespace Velmora::Test
