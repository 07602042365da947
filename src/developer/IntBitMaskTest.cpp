// Runs the 32-bit storage test once when the component starts.
#include "developer/IntBitMaskTest.h"

#include "developer/BitMaskTestRun.h"
#include "developer/IntBitMaskTestEnums.h"
#include "developer/IntStorageTest.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Test {

namespace {
template <class T>
void Test() {
  RunBitMaskTest<IntStorageTest<T>, T>("Int");
}
}  // namespace

void IntBitMaskTest::Start() {
  Test<Int1023>();
  Test<Int511>();
  Test<Int255>();
  Test<Int127>();
  Test<Int63>();
  Test<Int31>();
  Test<Int15>();
  Test<Int7>();
  Test<Int3>();
  Test<Int1>();
}

}  // namespace Velmora::Test

HOST_REGISTER_COMPONENT(Velmora::Test::IntBitMaskTest)
