// Scene load and unload operations complete on the host's scene events for their own scene name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CompoundOperation.h"
#include "framework/SceneLoadOperation.h"
#include "framework/SceneUnloadOperation.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using Calls = std::vector<std::string>;

class SceneOperationTest : public Testing::WorldFixture {
 protected:
  Calls calls;
  Host::Action Record(std::string text) {
    return Host::Action([this, text] { calls.push_back(text); });
  }
  Host::Delegate<void(Host::Scene)> RecordScene(std::string text) {
    return Host::Delegate<void(Host::Scene)>([this, text](Host::Scene s) { calls.push_back(text + " " + s.name()); });
  }
};

TEST_F(SceneOperationTest, CompletesOnlyOnItsOwnScenesEventSceneCallbackFirst) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->InitLoad("Board", Host::LoadSceneMode::Additive, true);
  op->SetSceneCallback(RecordScene("scene"));
  op->SetCallback(Record("done"));
  world->LoadSceneAsync("Hud", Host::LoadSceneMode::Additive);  // an unrelated load, reported first
  ASSERT_TRUE(op->StartOperation());
  EXPECT_FALSE(op->StartOperation()) << "already started";
  world->LoadSceneAsync("Hud", Host::LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(calls, (Calls{"scene Board", "done"}));
  EXPECT_TRUE(op->IsOperationRunning()) << "stays running after the load until recycled";
  world->LoadSceneAsync("Board", Host::LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(calls.size(), 2u) << "it stopped listening once complete";
}

TEST_F(SceneOperationTest, AnyLoadOfTheSameNameCompletesIt) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->InitLoad("Board", Host::LoadSceneMode::Additive, true);
  op->SetCallback(Record("done"));
  world->LoadSceneAsync("Board", Host::LoadSceneMode::Additive);  // someone else's, queued first
  op->StartOperation();
  Frame();
  EXPECT_EQ(calls, Calls{"done"}) << "the first event for the name completed it, once";
}

TEST_F(SceneOperationTest, AsCompoundMemberTheSceneCallbackRunsBeforeTheCompounds) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->InitLoad("Board", Host::LoadSceneMode::Additive, true);
  op->SetSceneCallback(RecordScene("scene"));
  auto compound = std::make_shared<CompoundOperation>();
  compound->AddOperation(op);
  compound->SetCallback(Record("compound"));
  ASSERT_TRUE(compound->StartOperation());
  Frame();
  EXPECT_EQ(calls, (Calls{"scene Board", "compound"}));
}

TEST_F(SceneOperationTest, RecycledIsBlankAndUnsupportedCallsOnlyWarn) {
  auto op = std::make_shared<SceneLoadOperation>();
  EXPECT_FALSE(op->StartOperation()) << "no scene name";
  op->InitLoad("Board", Host::LoadSceneMode::Single, false);
  op->SetCallback(Record("done"));
  op->StartOperation();
  op->PauseOperation();
  EXPECT_FALSE(op->ResumeOperation(false));
  op->StopOperation();
  EXPECT_TRUE(Host::Log::Contains("Pausing a SceneLoadOperation is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Pause and resume of SceneLoadOperations is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Stopping a SceneLoadOperations is not supported."));
  op->Recycle();
  EXPECT_FALSE(op->IsOperationRunning());
  EXPECT_EQ(op->Mode(), Host::LoadSceneMode::Additive);
  EXPECT_FALSE(op->StartOperation()) << "blank until InitLoad";
  Frame();
  EXPECT_TRUE(calls.empty()) << "the recycled operation no longer listens";
  EXPECT_EQ(world->GetSceneByName("Board").name(), "Board") << "stopping did not stop the load";
}

TEST_F(SceneOperationTest, UnknownSceneNeverCompletesAndSaysWhy) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->InitLoad("NoSuchScene", Host::LoadSceneMode::Additive, true);
  op->SetCallback(Record("done"));
  op->StartOperation();
  Frames(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Host::Log::Contains(
      "The scene load operation for 'NoSuchScene' waits for a scene the host could not load: unknown scene"));
  EXPECT_TRUE(op->IsOperationRunning());
}

TEST_F(SceneOperationTest, UnloadCallsThePlainCallbackFirst) {
  world->LoadSceneAsync("Board", Host::LoadSceneMode::Additive);
  world->LoadSceneAsync("Hud", Host::LoadSceneMode::Additive);
  Frame();
  auto op = std::make_shared<SceneUnloadOperation>();
  op->InitUnload("Board");
  op->SetCallback(Record("done"));
  op->SetSceneCallback(RecordScene("scene"));
  world->UnloadSceneAsync("Hud");
  ASSERT_TRUE(op->StartOperation());
  EXPECT_FALSE(op->StartOperation());
  Frame();
  EXPECT_EQ(calls, (Calls{"done", "scene Board"}));
  op->PauseOperation();
  EXPECT_FALSE(op->ResumeOperation(true));
  op->StopOperation();
  EXPECT_TRUE(Host::Log::Contains("Pausing a SceneUnloadOperation is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Pause and resume of SceneUnloadOperations is not supported."));
  EXPECT_TRUE(Host::Log::Contains("Stopping a SceneUnloadOperations is not supported."));
  op->Recycle();
  EXPECT_FALSE(op->StartOperation());
}

}  // namespace
