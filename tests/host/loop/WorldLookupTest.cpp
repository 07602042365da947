// Lookups by type and the remembered scene singletons: the same answers a walk over every object gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/camera/Camera.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

struct Named : Host::Component {
  std::string label;
};
struct Red : Named {};
struct Blue : Named {};
struct Other : Host::Component {};

std::string Labels(const std::vector<Named*>& found) {
  std::string out;
  for (const Named* n : found) out += n->label + " ";
  return out;
}

template <class T>
T* Add(Host::GameObject* object, const char* label) {
  auto* c = object->AddComponent<T>();
  c->label = label;
  return c;
}

class WorldLookup : public Testing::WorldFixture {};

TEST_F(WorldLookup, MatchesComeInObjectThenComponentOrderAcrossConcreteTypes) {
  auto* a = world->CreateObject("A");
  auto* b = world->CreateObject("B");
  Add<Red>(a, "a-red");
  b->AddComponent<Other>();
  Add<Blue>(b, "b-blue");
  Add<Blue>(a, "a-blue");  // added later, to the older object: still before b's
  Add<Red>(b, "b-red");
  EXPECT_EQ(Labels(world->FindObjectsOfType<Named>()), "a-red a-blue b-blue b-red ");
  EXPECT_EQ(world->FindObjectOfType<Named>()->label, "a-red");
  EXPECT_EQ(world->FindObjectOfType<Blue>()->label, "a-blue");
  EXPECT_EQ(world->FindObjectsOfType<Host::Component>().size(), 5u);

  // Inactive objects only when asked, destroyed components never, objects of unloaded scenes never.
  a->SetActive(false);
  EXPECT_EQ(Labels(world->FindObjectsOfType<Named>()), "b-blue b-red ");
  EXPECT_EQ(Labels(world->FindObjectsOfType<Named>(true)), "a-red a-blue b-blue b-red ");
  world->DestroyImmediate(b->GetComponent<Blue>());
  EXPECT_EQ(world->FindObjectOfType<Named>()->label, "b-red");
  world->Destroy(b);  // takes effect at the frame's end; until then a marked object is not found
  world->Step(Testing::FrameStep);
  EXPECT_EQ(world->FindObjectOfType<Named>(), nullptr);
  EXPECT_EQ(Labels(world->FindObjectsOfType<Named>(true)), "a-red a-blue ");

  const auto scene = world->BuildScene("Level", "", nlohmann::json::parse(R"({"objects":[{"name":"L"}]})"),
                                       Host::LoadSceneMode::Additive);
  Add<Red>(world->Find("L"), "level-red");
  EXPECT_EQ(Labels(world->FindObjectsOfType<Named>(true)), "a-red a-blue level-red ");
  world->UnloadSceneAsync(scene);
  world->Step(Testing::FrameStep);
  EXPECT_EQ(Labels(world->FindObjectsOfType<Named>(true)), "a-red a-blue ");
}

TEST_F(WorldLookup, MainCameraIsRememberedUntilTheWorldChanges) {
  EXPECT_EQ(Host::Camera::main(), nullptr);
  auto* first = world->CreateObject("First");
  first->SetTag("MainCamera");
  auto* firstCamera = first->AddComponent<Host::Camera>();
  EXPECT_EQ(Host::Camera::main(), firstCamera);
  auto* second = world->CreateObject("Second");
  second->SetTag("MainCamera");
  auto* secondCamera = second->AddComponent<Host::Camera>();
  EXPECT_EQ(Host::Camera::main(), firstCamera);
  // Each change is seen at once: disabled, re-enabled, re-tagged, destroyed.
  firstCamera->SetEnabled(false);
  EXPECT_EQ(Host::Camera::main(), secondCamera);
  firstCamera->SetEnabled(true);
  EXPECT_EQ(Host::Camera::main(), firstCamera);
  first->SetTag("Untagged");
  EXPECT_EQ(Host::Camera::main(), secondCamera);
  world->DestroyImmediate(second);
  EXPECT_EQ(Host::Camera::main(), nullptr);
  // A new world never sees the last one's answer.
  first->SetTag("MainCamera");
  EXPECT_EQ(Host::Camera::main(), firstCamera);
  world = std::make_unique<Host::World>();
  EXPECT_EQ(Host::Camera::main(), nullptr);
}

}  // namespace
