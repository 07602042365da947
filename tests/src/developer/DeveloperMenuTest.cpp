// The developer menu: the menu placed on the developer engine's Init, the storyline list's labels
// and colours, and its jumps.
#include <gtest/gtest.h>

#include "developer/DevController.h"
#include "developer/DevStorylineController.h"
#include "developer/DeveloperEngine.h"
#include "developer/ImmediateGuiDrawer.h"
#include "framework/EngineRegistry.h"
#include "game/EngineFactory.h"
#include "host/core/Log.h"
#include "host/imgui/ImmediateGui.h"
#include "story/StorylineManager.h"
#include "support/BootFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Developer;

// Boots in developer mode with the given storyline, puts up the menu through the Init broadcast,
// and leaves the storyline list in `list` for the test.
class DeveloperMenu : public Testing::BootFixture {
 protected:
  void Start(const std::string& storyline) {
    auto config = Config();
    config->gameFlowConfigs.storyline = storyline;
    config->productivitySettings.skipSplashScreen = false;  // no engine of its own runs
    Boot(config, true);
    auto* object = world->CreateObject("Developer");
    object->AddComponent<DevController>();
    // Has to come after the controller is added, since the menu is placed in answer to this
    // broadcast.
    GrandCentralDispatch::Broadcast<DeveloperEngine, GameState>(GameState::Init);
    Frame();
    // Stays null if the menu was not placed, so the first test asserts on it before using it. The
    // world owns the object.
    list = world->FindObjectOfType<DevStorylineController>();
  }
  DevStorylineController* list = nullptr;
};

TEST_F(DeveloperMenu, ListsChaptersAndElementsOfTheResourceStorylineWhenTheConfigurationHasNone) {
  Start("");
  ASSERT_NE(list, nullptr) << "the menu resource was placed under the controller on Init";
  EXPECT_NE(list->transform().parent(), nullptr);
  const auto labels = Host::ImmediateGui::ButtonLabels();
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[0], " Chapter 1") << "a chapter: one blank, then its id";
  EXPECT_EQ(labels[1], "         Tutorial 1.1") << "an element: one blank, eight more, then its id";
  // Entries run parallel to the button labels: entry 0 is the chapter and entry 1 its first
  // element.
  const auto& entries = list->Entries();
  EXPECT_EQ(entries[0].color, DevStorylineController::ChapterColor);
  EXPECT_EQ(entries[1].color, DevStorylineController::PuzzleColor);
  EXPECT_EQ(entries[2].color, DevStorylineController::CutsceneColor) << "a transition counts as 'anything else'";
  EXPECT_EQ(list->StorylineAsset(), Host::Resources::Load<Story::Storyline>("Story/PrequelStoryline"));
}

TEST_F(DeveloperMenu, AnEmptyChapterLogsItsErrorAndAnElementJumpsTheStory) {
  EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, [](const std::shared_ptr<EngineSpecs>&) {
    return std::make_shared<Testing::RecordingEngine<3>>();
  });
  Start("Story/TestStoryline");
  // Click looks the button up by its full label, so the leading blank is part of the name.
  EXPECT_TRUE(Host::ImmediateGui::Click(" Chapter 2"));
  Frame();
  EXPECT_TRUE(Host::Log::Contains("Chapter contains no story elements. Can't jump to chapter."));
  EXPECT_EQ(GameManager::CurrentEngine(), nullptr) << "still in the menu";

  EXPECT_TRUE(Host::ImmediateGui::Click(" Chapter 3"));
  Frame();
  auto* story = Story::StorylineManager::Instance();
  // The chapter number on the button starts at 1 and the index at 0, hence Chapter 3 and index 2.
  EXPECT_EQ(story->CurrentChapterIndex(), 2) << "a chapter stands for its first element";
  EXPECT_EQ(story->CurrentStoryElementIndex(), 0);
  // The logged line begins with the frame number, and the expected one is built from the current
  // frame. The engine must therefore start in the very frame just run, and another Frame() before
  // this check would break it.
  EXPECT_TRUE(Host::Log::Contains(
      Host::Format("[{0}] Starting primary engine: RecordingEngine<3>", Host::Time::frameCount())));
  // Registration goes through a static call and isn't tied to this fixture, so the recording
  // engine is taken out again by registering an empty factory.
  EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, {});
}

TEST_F(DeveloperMenu, ImmediateGuiDrawerDrawsEachPassWhileEnabled) {
  Start("");
  int passes = 0;
  auto* drawer = ImmediateGuiDrawer::Create("Stats", Host::Action([&] {
    ++passes;
    Host::ImmediateGui::Label(Host::Rect(0, 0, 100, 20), "stats");
  }), true);
  Frames(3);
  // Three frames and three passes: the drawer calls its action once per frame.
  EXPECT_EQ(passes, 3);
  // Switching the drawer off also ensures that the action, which refers to the local `passes`, is
  // not called once the test body has ended.
  drawer->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(passes, 3);
}

}  // namespace
