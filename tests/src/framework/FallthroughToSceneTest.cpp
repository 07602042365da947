// A scene that falls through to another replaces every loaded scene by it.
#include <gtest/gtest.h>

#include "framework/FallthroughToScene.h"
#include "support/WorldFixture.h"

namespace {

class Fallthrough : public Testing::WorldFixture {};

TEST_F(Fallthrough, StartReplacesTheLoadedScenesByTheNamedOne) {
  auto* object = world->CreateObject("Entry");
  object->SetActive(false);
  object->AddComponent<Velmora::FallthroughToScene>()->sceneName = "EngineB";
  const auto first = world->GetActiveScene();
  object->SetActive(true);
  Frames(2);
  EXPECT_TRUE(world->GetSceneByName("EngineB").isLoaded());
  EXPECT_FALSE(first.isLoaded());
}

}  // namespace
