// Pools: two-list discipline, recycling, component parking and child pools that grow by copying.
#include <gtest/gtest.h>

#include "framework/ChildComponentPool.h"
#include "framework/ObjectPool.h"
#include "framework/ParentingComponentPool.h"
#include "framework/RecyclableComponentPool.h"
#include "framework/RecyclableObjectPool.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "support/WorldFixture.h"

namespace FrameworkTests {

struct Plain {
  int value = 0;
};

struct Counted : Velmora::IRecyclable {
  int recycled = 0;
  int value = 0;
  void Recycle() override {
    ++recycled;
    value = 0;
  }
};

class PoolDot : public Host::Component {};

class PooledSprite : public Host::Component, public Velmora::IRecyclable, public Velmora::IRecyclableComponent {
 public:
  int recycled = 0;
  void Recycle() override { ++recycled; }
  Host::Transform& GetTransform() override { return transform(); }
};

}  // namespace FrameworkTests

HOST_REGISTER_COMPONENT(FrameworkTests::PoolDot)
HOST_REGISTER_COMPONENT(FrameworkTests::PooledSprite)

namespace {

using namespace FrameworkTests;

TEST(ObjectPool, EmptyPoolCreatesOneOnDemandAndReturnsAreListedOnce) {
  Velmora::ObjectPool<Plain> pool(0);
  auto a = pool.GetPooledObject();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.ReleasePoolCount(), 1);
  pool.ReturnToPool(a);
  pool.ReturnToPool(a);
  EXPECT_EQ(pool.Available(), 1);
  EXPECT_EQ(pool.ReleasePoolCount(), 0);
  EXPECT_EQ(pool.GetPooledObject(), a);
}

TEST(ObjectPool, LendsFromTheFrontAndReturnsAllInLendingOrder) {
  Velmora::ObjectPool<Plain> pool(3);
  auto a = pool.GetPooledObject(), b = pool.GetPooledObject(), c = pool.GetPooledObject();
  a->value = 1, b->value = 2, c->value = 3;
  EXPECT_TRUE(pool.PoolIsEmpty());
  EXPECT_EQ(pool.BorrowReleasedAtIndex(1), b);
  EXPECT_EQ(pool.BorrowReleasedAtIndex(3), nullptr) << "index equal to the number lent";
  EXPECT_EQ(pool.BorrowReleasedAtIndex(-1), nullptr);
  EXPECT_EQ(pool.FindReleased([](const auto& p) { return p->value > 1; }), b);
  EXPECT_EQ(pool.FindAllReleased([](const auto& p) { return p->value != 2; }), (std::vector{a, c}));
  pool.ReturnToPool(b);
  pool.ReturnAllReleasedObjects();
  EXPECT_EQ(pool.ReleasePoolCount(), 0);
  EXPECT_EQ(pool.GetPooledObject(), b) << "first in, first out by return order";
  EXPECT_EQ(pool.GetPooledObject(), a);
  EXPECT_EQ(pool.GetPooledObject(), c);
}

TEST(RecyclableObjectPool, RecyclesOnEntryAndOnEveryReturn) {
  Velmora::RecyclableObjectPool<Counted> pool(1);
  auto o = pool.GetPooledObject();
  EXPECT_EQ(o->recycled, 1) << "recycled once as it entered the pool";
  o->value = 9;
  pool.ReturnToPool(o);
  pool.ReturnToPool(o);
  EXPECT_EQ(o->recycled, 3);
  EXPECT_EQ(o->value, 0);
  EXPECT_EQ(pool.Available(), 1);
}

class ComponentPoolTest : public Testing::WorldFixture {};

TEST_F(ComponentPoolTest, RecyclableComponentsAreParkedUnparentedInactiveAndRecycled) {
  Velmora::RecyclableComponentPool<PooledSprite> pool(2, "Templates/PooledSprite", false);
  EXPECT_EQ(pool.Available(), 2);
  auto* holder = world->CreateObject("Holder");
  Host::Handle<PooledSprite> s = pool.GetPooledObject();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->gameObject()->activeSelf()) << "handed out still inactive";
  s->gameObject()->SetActive(true);
  s->transform().SetParent(&holder->transform());
  s->transform().SetPosition({1, 2, 3});
  const int recycledBefore = s->recycled;
  pool.ReturnToPool(s);
  EXPECT_EQ(s->transform().position(), Host::Vector3(20000, 20000, 0));
  EXPECT_EQ(s->transform().parent(), nullptr);
  EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_EQ(s->recycled, recycledBefore + 1);
  pool.Clear();
  Frame();
  EXPECT_FALSE(s) << "a component pool's Clear destroys its objects";
}

TEST_F(ComponentPoolTest, ParentingPoolPlacesHandedOutObjectsAndMissingTemplateCreatesNothing) {
  auto* parent = world->CreateObject("Tray");
  Velmora::ParentingComponentPool<PooledSprite> pool(1, "Templates/PooledSprite", &parent->transform());
  auto s = pool.GetPooledObject();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->transform().parent(), &parent->transform());

  Velmora::ComponentPool<PooledSprite> missing(1, "Templates/NoSuchTemplate", false);
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_FALSE(missing.GetPooledObject()) << "a missing template lends nothing instead of crashing";
  Velmora::ComponentPool<PooledSprite> unnamed;
  EXPECT_FALSE(unnamed.GetPooledObject());
}

TEST_F(ComponentPoolTest, ChildPoolFillsToMinimumQuietlyAndWarnsWhenItGrowsLater) {
  auto* panel = world->CreateObject("Panel");
  for (int i = 0; i < 3; ++i) world->CreateObject("Dot", &panel->transform())->AddComponent<PoolDot>();
  auto pool = Velmora::ChildComponentPool<PoolDot>::Create(panel, 5);
  EXPECT_EQ(pool->Available(), 5);
  EXPECT_EQ(panel->transform().childCount(), 5) << "copies join the same parent";
  for (auto* dot : panel->GetComponentsInChildren<PoolDot>(true)) EXPECT_FALSE(dot->gameObject()->activeSelf());
  const std::string warning = "Instantiating new game object with component of type FrameworkTests.PoolDot for pool.";
  EXPECT_EQ(Host::Log::Count(warning), 0u);

  std::vector<Host::Handle<PoolDot>> lent;
  for (int i = 0; i < 6; ++i) lent.push_back(pool->GetPooledObject());
  EXPECT_EQ(Host::Log::Count(warning), 1u);
  EXPECT_TRUE(lent[5]->gameObject()->activeSelf());
  EXPECT_EQ(pool->LiveObjects().size(), 6u);
  pool->ReturnToPool(lent[0]);
  EXPECT_FALSE(lent[0]->gameObject()->activeSelf());
  EXPECT_EQ(pool->LiveObjects().size(), 5u);
}

TEST_F(ComponentPoolTest, DestroyedObjectsAreForgottenNotHandedOut) {
  auto* panel = world->CreateObject("Panel");
  for (int i = 0; i < 3; ++i) world->CreateObject("Dot", &panel->transform())->AddComponent<PoolDot>();
  auto pool = Velmora::ChildComponentPool<PoolDot>::Create(panel, 3);
  auto* second = panel->transform().GetChild(1)->gameObject();
  auto* third = panel->transform().GetChild(2)->gameObject();
  auto lent = pool->GetPooledObject();
  world->DestroyImmediate(second);  // an available one
  world->DestroyImmediate(lent->gameObject());
  pool->ReturnToPool(lent);
  EXPECT_EQ(pool->ReleasePoolCount(), 0) << "a destroyed lent object is forgotten on return";
  auto next = pool->GetPooledObject();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->gameObject(), third) << "the destroyed available one was skipped";
}

TEST_F(ComponentPoolTest, ChildPoolWithoutAnyComponentCannotGrow) {
  auto pool = Velmora::ChildComponentPool<PoolDot>::Create(world->CreateObject("Empty"), 0);
  EXPECT_FALSE(pool->GetPooledObject());
  EXPECT_TRUE(Host::Log::Contains("A pool of FrameworkTests.PoolDot has no object to copy."));
}

}  // namespace
