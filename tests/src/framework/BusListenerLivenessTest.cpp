// Broadcast listeners whose owner goes away in the middle of a broadcast.
#include <gtest/gtest.h>

#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace Velmora::BusTest {
struct IPing {};
}  // namespace Velmora::BusTest

namespace {

using Velmora::GrandCentralDispatch;
using Velmora::BusTest::IPing;

class PingListener : public Host::Component {
 public:
  std::function<void()> onPing;
  int pings = 0;

  void OnEnable() override { GrandCentralDispatch::RegisterBroadcastListener<IPing, int>({this, &PingListener::Ping}); }
  void OnDisable() override { GrandCentralDispatch::DeregisterBroadcastListener<IPing, int>({this, &PingListener::Ping}); }
  void Ping(int) {
    ++pings;
    if (onPing) onPing();
  }
};

class BusListenerLiveness : public Testing::WorldFixture {};

TEST_F(BusListenerLiveness, ListenerWhoseOwnerWasDestroyedEarlierInTheBroadcastIsNotCalled) {
  auto* first = world->CreateObject("First")->AddComponent<PingListener>();
  auto* second = world->CreateObject("Second")->AddComponent<PingListener>();
  auto* third = world->CreateObject("Third")->AddComponent<PingListener>();
  int thirdBefore = -1;
  first->onPing = [&] {
    world->DestroyImmediate(second->gameObject());  // freed at once: its listener must not run
    third->gameObject()->SetActive(false);          // only deregistered: still called this time
    thirdBefore = third->pings;
    first->onPing = nullptr;
  };
  GrandCentralDispatch::Broadcast<IPing, int>(1);
  EXPECT_EQ(first->pings, 1);
  EXPECT_EQ(thirdBefore, 0);
  EXPECT_EQ(third->pings, 1);
  GrandCentralDispatch::Broadcast<IPing, int>(2);
  EXPECT_EQ(first->pings, 2);
  EXPECT_EQ(third->pings, 1);
}

}  // namespace
