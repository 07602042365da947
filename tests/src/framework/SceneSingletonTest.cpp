// Scene singletons found or created once and kept across loads; per-type instance lists.
#include <gtest/gtest.h>

#include "framework/InstancesTracker.h"
#include "framework/SceneSingleton.h"
#include "host/core/Log.h"
#include "support/WorldFixture.h"

namespace FrameworkTests {

// Checks how a singleton component is found, created and handed out, and how a per-type list of
// raw pointers is kept. The small component classes differ in what they do on waking, because
// waking is what records an instance: two keep the inherited hook, one skips the recording, and
// one records itself and then asks for itself. Tests look at IsNull before Instance where creation
// matters, since Instance creates on demand and IsNull does not.
class Keeper : public Velmora::SceneSingleton<Keeper> {};
class Other : public Velmora::SceneSingleton<Other> {};
// Does not record itself when it wakes, so several can sit in a scene with none recorded.
class Unbound : public Velmora::SceneSingleton<Unbound> {
 public:
  void Awake() override {}
};

// Reads its own Instance while it wakes inside the creation: must neither deadlock nor duplicate.
class SelfReader : public Velmora::SceneSingleton<SelfReader> {
 public:
  void Awake() override {
    // Recording comes first, so that the Instance call below finds this object instead of
    // searching or creating again.
    BindInstance();
    seenAtWake = Instance();
  }
  SelfReader* seenAtWake = nullptr;
};

}  // namespace FrameworkTests

namespace {

using FrameworkTests::Keeper;
using FrameworkTests::Other;

constexpr const char* DuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

class SceneSingletonTest : public Testing::WorldFixture {};

TEST_F(SceneSingletonTest, CreatesOneNamedObjectThatSurvivesASceneLoad) {
  EXPECT_TRUE(Keeper::IsNull());
  EXPECT_TRUE(world->FindObjectsOfType<Keeper>().empty()) << "IsNull must not create";
  Keeper* keeper = Keeper::Instance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->gameObject()->name, "(singleton) FrameworkTests.Keeper");
  EXPECT_FALSE(Keeper::IsNull());
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_TRUE(Other::IsNull()) << "each type has its own instance";

  world->LoadSceneAsync("Board", Host::LoadSceneMode::Single);
  // The load is asynchronous, so the pointer and the count mean something only after frames have
  // passed.
  Frames(2);
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_EQ(world->FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SceneSingletonTest, TwoInTheSceneLogTheErrorOnceAndGiveTheFirst) {
  using FrameworkTests::Unbound;
  // Neither object records itself, so IsNull still holds with two in the scene and Instance has to
  // search.
  auto* a = world->CreateObject("A")->AddComponent<Unbound>();
  world->CreateObject("B")->AddComponent<Unbound>();
  ASSERT_TRUE(Unbound::IsNull());
  Unbound* found = Unbound::Instance();
  EXPECT_EQ(Host::Log::Count(DuplicateError), 1u);
  EXPECT_EQ(found, a);
  EXPECT_EQ(Unbound::Instance(), found);
  EXPECT_EQ(Host::Log::Count(DuplicateError), 1u) << "once recorded there is no search";
}

TEST_F(SceneSingletonTest, AfterAnyDestroyNoInstanceIsHandedOut) {
  Keeper* first = Keeper::Instance();
  auto* second = world->CreateObject("Second");
  second->AddComponent<Keeper>();  // wakes last, becomes the recorded one
  EXPECT_EQ(Keeper::Instance(), second->GetComponent<Keeper>());
  // The one destroyed is no longer the recorded one, yet its end alone stops Instance from handing
  // out the second.
  world->DestroyImmediate(first->gameObject());
  EXPECT_EQ(Keeper::Instance(), nullptr) << "another Keeper exists, but the run is treated as quitting";
  EXPECT_FALSE(Keeper::IsNull()) << "IsNull still reflects the recorded live one";
}

TEST_F(SceneSingletonTest, WakingSingletonMayReadItsOwnInstance) {
  auto* reader = FrameworkTests::SelfReader::Instance();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->seenAtWake, reader);
  EXPECT_EQ(world->FindObjectsOfType<FrameworkTests::SelfReader>().size(), 1u);
}

TEST(InstancesTracker, ListsPerTypeAndRemovesOneOccurrence) {
  int a = 1, b = 2;
  double d = 3;
  using Ints = Velmora::InstancesTracker<int>;
  // Duplicates are kept: the list is {a, a, b}, one Deregister leaves {a, b} and the next leaves
  // {b}.
  Ints::Register(&a);
  Ints::Register(&a);
  Ints::Register(&b);
  Velmora::InstancesTracker<double>::Register(&d);
  Ints::Deregister(&a);
  EXPECT_EQ(Ints::Instances(), (std::vector<int*>{&a, &b}));
  Ints::Deregister(&a);
  Ints::Deregister(&a);  // absent now: nothing
  EXPECT_EQ(Ints::Instances(), (std::vector<int*>{&b}));
  EXPECT_EQ(Velmora::InstancesTracker<double>::Instances().size(), 1u);
  // The reference is taken while the list holds one entry, so seeing two after the next Register
  // shows that it follows changes.
  auto& live = Ints::Instances();
  Ints::Register(&a);
  EXPECT_EQ(live.size(), 2u) << "Instances is the live list, not a copy";
}

}  // namespace
