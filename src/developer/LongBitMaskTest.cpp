// Runs the 64-bit storage test once when the component starts.
#include "developer/LongBitMaskTest.h"

#include "developer/BitMaskTestRun.h"
#include "developer/LongBitMaskTestEnums.h"
#include "developer/LongStorageTest.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Test {

namespace {
template <class T>
void Test() {
  RunBitMaskTest<LongStorageTest<T>, T>("Long");
}
}  // namespace

void LongBitMaskTest::Start() {
  Test<Long2047>();
  Test<Long1023>();
  Test<Long511>();
  Test<Long255>();
  Test<Long127>();
  Test<Long63>();
  Test<Long31>();
  Test<Long15>();
  Test<Long7>();
  Test<Long3>();
  Test<Long1>();
}

}  // namespace Velmora::Test

HOST_REGISTER_COMPONENT(Velmora::Test::LongBitMaskTest)
