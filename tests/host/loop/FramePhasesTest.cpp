// The frame loop visits only components with work in a phase, yet in the order and with the
// mid-walk rules of a walk over every object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

std::vector<std::string> calls;

// Records each callback as "Name.Callback"; the test may hook Start and Update.
class Logged : public Host::Component {
 public:
  std::function<void(Logged&)> onStart, onUpdate;

  void Start() override {
    calls.push_back(name() + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    calls.push_back(name() + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { calls.push_back(name() + ".Late"); }
};

// Only a late update of its own.
class LateOnly : public Host::Component {
 public:
  void Start() override { calls.push_back(name() + ".Start"); }
  void LateUpdate() override { calls.push_back(name() + ".Late"); }
};

// Its Update is private: the frame loop still finds it.
class HiddenUpdate : public Host::Component {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};

// Inherits its Update from a base that is not Component.
class InheritedUpdate : public HiddenUpdate {};

class FramePhases : public Testing::WorldFixture {
 protected:
  FramePhases() { calls.clear(); }
  std::vector<std::string> FrameCalls() {
    calls.clear();
    Frame();
    return calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(FramePhases, EachPhaseRunsInObjectOrderThenComponentOrder) {
  auto* a = world->CreateObject("A");
  auto* b = world->CreateObject("B");
  b->AddComponent<LateOnly>();
  b->AddComponent<Host::Component>();
  a->AddComponent<Logged>();  // added later, to the older object: still runs first
  EXPECT_EQ(FrameCalls(), (Calls{"A.Start", "B.Start", "A.Update", "A.Late", "B.Late"}));
  EXPECT_EQ(FrameCalls(), (Calls{"A.Update", "A.Late", "B.Late"}));
}

TEST_F(FramePhases, ACallbackTheTypeHidesOrInheritsIsStillCalled) {
  auto* hidden = world->CreateObject("Hidden")->AddComponent<HiddenUpdate>();
  auto* inherited = world->CreateObject("Inherited")->AddComponent<InheritedUpdate>();
  Frames(2);
  EXPECT_EQ(hidden->updates, 2);
  EXPECT_EQ(inherited->updates, 2);
}

TEST_F(FramePhases, ChangesDuringUpdateFollowTheWalkOverEveryObject) {
  auto* first = world->CreateObject("First")->AddComponent<Logged>();
  auto* later = world->CreateObject("Later")->AddComponent<Logged>();
  auto* sleeper = world->CreateObject("Sleeper")->AddComponent<Logged>();
  auto* gone = world->CreateObject("Gone")->AddComponent<Logged>();
  world->CreateObject("Last")->AddComponent<Logged>();
  Frame();
  sleeper->SetEnabled(false);
  first->onUpdate = [&](Logged&) {
    later->SetEnabled(false);      // ahead of the walk: skipped this frame
    sleeper->SetEnabled(true);     // ahead and started before: updated this frame
    world->DestroyImmediate(gone->gameObject());
    world->CreateObject("New")->AddComponent<Logged>();  // waits for the next frame
  };
  EXPECT_EQ(FrameCalls(), (Calls{"First.Update", "Sleeper.Update", "Last.Update", "First.Late", "Sleeper.Late",
                                 "Last.Late"}));
  first->onUpdate = nullptr;
  EXPECT_EQ(FrameCalls(), (Calls{"New.Start", "First.Update", "Sleeper.Update", "Last.Update", "New.Update",
                                 "First.Late", "Sleeper.Late", "Last.Late", "New.Late"}));
  later->SetEnabled(true);
  EXPECT_EQ(FrameCalls()[1], "Later.Update") << "re-enabled, it takes its place again";
}

TEST_F(FramePhases, ComponentsAddedDuringStartStartThisFrameOnlyAheadOfTheWalk) {
  auto* first = world->CreateObject("First");
  auto* ahead = world->CreateObject("Ahead");
  auto* starter = first->AddComponent<Logged>();
  bool once = false;
  starter->onStart = [&](Logged&) {
    if (std::exchange(once, true)) return;
    ahead->AddComponent<Logged>();  // an object the walk has not reached
    first->AddComponent<LateOnly>();  // the object under visit: next frame
  };
  EXPECT_EQ(FrameCalls(), (Calls{"First.Start", "Ahead.Start", "First.Update", "Ahead.Update", "First.Late",
                                 "Ahead.Late"}));
  EXPECT_EQ(FrameCalls(), (Calls{"First.Start", "First.Update", "Ahead.Update", "First.Late", "First.Late",
                                 "Ahead.Late"}));
}

TEST_F(FramePhases, AComponentThatDestroysItselfOrItsObjectMidWalkIsNotCalledAgain) {
  auto* self = world->CreateObject("Self")->AddComponent<Logged>();
  auto* owner = world->CreateObject("Owner")->AddComponent<Logged>();
  world->CreateObject("After")->AddComponent<Logged>();
  Frame();
  self->onUpdate = [&](Logged& c) { world->DestroyImmediate(&c); };
  owner->onUpdate = [&](Logged& c) { world->DestroyImmediate(c.gameObject()); };
  EXPECT_EQ(FrameCalls(), (Calls{"Self.Update", "Owner.Update", "After.Update", "After.Late"}));
  EXPECT_EQ(FrameCalls(), (Calls{"After.Update", "After.Late"}));
}

TEST_F(FramePhases, DeactivatedBeforeItsStartStartsWhenActiveAgain) {
  auto* object = world->CreateObject("Object");
  object->AddComponent<Logged>();
  object->SetActive(false);
  EXPECT_EQ(FrameCalls(), Calls{});
  object->SetActive(true);
  EXPECT_EQ(FrameCalls(), (Calls{"Object.Start", "Object.Update", "Object.Late"}));
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(FrameCalls(), (Calls{"Object.Update", "Object.Late"})) << "Start runs once";
}

}  // namespace
