// The world under callbacks that destroy, create, load and throw while the world walks its own lists.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/routines/Routine.h"
#include "host/routines/RoutineScheduler.h"
#include "support/WorldFixture.h"

namespace {

// A component whose callbacks run whatever the test gives it.
class Hooked : public Host::Component {
 public:
  std::function<void(Hooked&)> onStart, onUpdate, onDisable, onDestroy;
  int updates = 0;

  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override {
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

class Plain : public Host::Component {};

class WorldSoundness : public Testing::WorldFixture {};

std::size_t LinesWith(std::string_view part) {
  std::size_t n = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find(part) != std::string::npos) ++n;
  return n;
}

TEST_F(WorldSoundness, DestroyImmediateInsideOnDestroyDuringFrameEndFreesNothingStillWalked) {
  // The helper sits elsewhere, or inside the very subtree whose components are being told.
  for (const bool helperInSubtree : {false, true}) {
    SCOPED_TRACE(helperInSubtree ? "helper in the subtree" : "helper elsewhere");
    auto* victim = world->CreateObject("Victim");
    auto* helper = world->CreateObject("Helper", helperInSubtree ? &victim->transform() : nullptr);
    helper->AddComponent<Plain>();
    victim->AddComponent<Plain>();
    int destroyed = 0;
    victim->AddComponent<Hooked>()->onDestroy = [&](Hooked&) {
      ++destroyed;
      world->DestroyImmediate(helper);
      world->DestroyImmediate(world->CreateObject("Spare"));
    };
    Host::Handle<Host::GameObject> victimHandle(victim), helperHandle(helper);
    world->Destroy(victim);
    Frame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(helperHandle);
    Frame();
  }
}

TEST_F(WorldSoundness, ThrowingCallbacksAreLoggedAndTheFrameGoesOn) {
  auto* thrower = world->CreateObject("Thrower");
  auto* hooked = thrower->AddComponent<Hooked>();
  hooked->onStart = [](Hooked&) { throw std::runtime_error("start broke"); };
  hooked->onUpdate = [](Hooked&) { throw std::runtime_error("update broke"); };
  auto* after = world->CreateObject("After")->AddComponent<Hooked>();
  int hooks = 0;
  world->AddPhaseHook(Host::FramePhase::Render, Host::Action([] { throw std::runtime_error("hook broke"); }));
  world->AddPhaseHook(Host::FramePhase::Render, Host::Action([&] { ++hooks; }));
  world->QueuePending([] { throw std::logic_error("operation broke"); });

  Frames(3);
  EXPECT_EQ(after->updates, 3) << "the next component still updates";
  EXPECT_EQ(hooks, 3) << "the next hook still runs";
  EXPECT_EQ(hooked->updates, 3) << "the thrower itself is called again next frame";
  EXPECT_EQ(LinesWith("Start of "), 1u);
  EXPECT_EQ(LinesWith("Hooked on 'Thrower' failed: start broke"), 1u) << "callback, component, object, message";
  EXPECT_EQ(LinesWith("update broke"), 3u);
  EXPECT_EQ(LinesWith("hook broke"), 3u);
  EXPECT_EQ(LinesWith("operation broke"), 1u);
}

nlohmann::json SceneOf(const char* root) {
  return nlohmann::json::parse(std::string(R"({"objects":[{"name":")") + root + R"("}]})");
}

TEST_F(WorldSoundness, SingleLoadWhoseUnloadListenerCreatesAnObjectReadsNoFreedMemory) {
  // The only loaded scene goes, so the new object needs a scene of its own while the load walks scenes.
  world->BuildScene("A", "", SceneOf("InA"), Host::LoadSceneMode::Single);
  int unloaded = 0;
  world->sceneUnloaded.AddListener(Host::Delegate<void(Host::Scene)>([&](Host::Scene) {
    ++unloaded;
    world->CreateObject("MadeOnUnload");
  }));
  std::vector<Host::Scene> old;
  // Additive scenes loaded and unloaded between the single loads vary how full the scene list is
  // when the listener adds a scene to it in the middle of the load's walk.
  for (int i = 0; i < 20; ++i) {
    for (int extra = 0; extra <= i % 4; ++extra) {
      world->UnloadSceneAsync(world->BuildScene("C", "", SceneOf("InC"), Host::LoadSceneMode::Additive));
      Frame();
    }
    old.push_back(world->BuildScene("B", "", SceneOf("InB"), Host::LoadSceneMode::Single));
  }
  EXPECT_GE(unloaded, 20);
  EXPECT_NE(world->Find("InB"), nullptr);
  EXPECT_NE(world->Find("MadeOnUnload"), nullptr) << "made during the unload and still seen";
  // Unloaded scenes are forgotten: their handles read invalid and the list does not grow.
  for (std::size_t i = 0; i + 1 < old.size(); ++i) EXPECT_FALSE(old[i].IsValid());
  EXPECT_TRUE(old.back().isLoaded());
  EXPECT_LE(world->sceneCount(), 2);
}

TEST_F(WorldSoundness, ObjectCreatedInOnDestroyDuringUnloadIsNoHiddenZombie) {
  world->BuildScene("Level", "", SceneOf("Root"), Host::LoadSceneMode::Single);
  Hooked* spawned = nullptr;
  world->Find("Root")->AddComponent<Hooked>()->onDestroy = [&](Hooked&) {
    spawned = world->CreateObject("Spawned")->AddComponent<Hooked>();
  };
  world->UnloadSceneAsync("Level");
  Frames(2);
  ASSERT_NE(spawned, nullptr);
  // Whatever the frame loop updates, the lookups see.
  EXPECT_GT(spawned->updates, 0);
  EXPECT_EQ(world->FindObjectOfType<Hooked>(), spawned);
  EXPECT_NE(world->Find("Spawned"), nullptr);
  EXPECT_TRUE(spawned->gameObject()->sceneHandle() != 0 && world->FindScene(spawned->gameObject()->sceneHandle()));
}

// Bound through a member of its owner, as components bind: the delegate holds the owner's liveness.
class Listener : public Host::Component {
 public:
  int calls = 0;
  void On(int) { ++calls; }
};

TEST_F(WorldSoundness, ListenerWhoseOwnerAnEarlierListenerDestroyedIsNotCalled) {
  Host::Event<int> event;
  auto* second = world->CreateObject("Second")->AddComponent<Listener>();
  auto* third = world->CreateObject("Third")->AddComponent<Listener>();
  int thirdCalls = 0;
  // Second deregisters when destroyed, as components do.
  second->gameObject()->AddComponent<Hooked>()->onDestroy = [&](Hooked&) { event.RemoveListener({second, &Listener::On}); };
  event.AddListener(Host::Delegate<void(int)>([&](int n) {
    if (n != 1) return;
    world->DestroyImmediate(second->gameObject());
    event.RemoveListener({third, &Listener::On});
    thirdCalls = third->calls;
  }));
  event.AddListener({second, &Listener::On});
  event.AddListener({third, &Listener::On});
  event.Invoke(1);  // second's memory is gone here: calling it would read freed memory
  EXPECT_EQ(thirdCalls, 0);
  EXPECT_EQ(third->calls, 1) << "deregistered during the call, still called this time";
  event.Invoke(2);
  EXPECT_EQ(third->calls, 1);
}

TEST_F(WorldSoundness, RoutineStartedFromInsideARoutineMakesNoOtherRoutineMissAFrame) {
  auto* host = world->CreateObject("Host")->AddComponent<Plain>();
  int counted = 0;
  auto once = []() -> Host::Routine { co_yield nullptr; };
  auto starter = [host, once]() -> Host::Routine {
    co_yield nullptr;
    host->StartCoroutine(once());
    co_yield nullptr;
  };
  auto counter = [&counted]() -> Host::Routine {
    for (;;) {
      ++counted;
      co_yield nullptr;
    }
  };
  // [finishes in frame 1, starts a routine in frame 1, counts every frame]
  host->StartCoroutine(once());
  host->StartCoroutine(starter());
  host->StartCoroutine(counter());
  EXPECT_EQ(counted, 1);
  Frames(3);
  EXPECT_EQ(counted, 4);
}

TEST_F(WorldSoundness, InstantiateUnderItselfCopiesTheHierarchyOnce) {
  auto* original = world->CreateObject("Original");
  world->CreateObject("Child", &original->transform());
  auto* copy = world->Instantiate(original, &original->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(original->transform().childCount(), 2);
  EXPECT_EQ(copy->transform().childCount(), 1);
  // Under one of its own children as well.
  auto* underChild = world->Instantiate(original, original->transform().GetChild(0));
  ASSERT_NE(underChild, nullptr);
  EXPECT_EQ(underChild->transform().childCount(), 2) << "the child and the first copy, taken before copying";
}

TEST(WorldReplacement, ReplacedWorldLeavesNoDanglingCurrentWorld) {
  ASSERT_EQ(Host::World::TryCurrent(), nullptr);
  auto w = std::make_unique<Host::World>();
  w->Step(0.1f);
  w = std::make_unique<Host::World>();  // the new one is made before the old one goes
  EXPECT_EQ(Host::World::TryCurrent(), w.get());
  EXPECT_EQ(Host::RoutineScheduler::Current(), &w->scheduler());
  w.reset();
  EXPECT_EQ(Host::World::TryCurrent(), nullptr);
  EXPECT_EQ(Host::RoutineScheduler::Current(), nullptr);
  Host::Log::Info("logged with no world");  // the log's frame source must not read a destroyed world
  EXPECT_TRUE(Host::Log::Contains("logged with no world"));
}

}  // namespace
