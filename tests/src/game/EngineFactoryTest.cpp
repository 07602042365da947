// The engine factory's branches and texts, and the primary engines' minimum loading time.
#include <gtest/gtest.h>

#include "developer/DeveloperEngine.h"
#include "framework/EngineRegistry.h"
#include "framework/FrameworkKeys.h"
#include "framework/MenuEngineSpecs.h"
#include "game/EngineFactory.h"
#include "host/core/Log.h"
#include "persistence/PersistentStateManager.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "story/StorylineManager.h"
#include "support/BootFixture.h"
#include "transition/LogoLoadingSceneData.h"
#include "transition/MainMenuEngineSpecs.h"

namespace {

using namespace Velmora;

// The two registered builders stand in for the real main menu and puzzle engines and store the
// specs they are handed in `received`, so a test can tell what the factory asked for. A test goes
// through BootWith first, then calls EngineFactory::GetEngine itself and looks at the returned
// engine, at `received`, at the save slots and at the captured log. The loading time test needs
// just the boot's configuration and asks a recording engine directly.
class Factory : public Testing::BootFixture {
 protected:
  Factory() {
    // The builder captures this, so it may be called only while the fixture lives.
    EngineRegistry::RegisterEngine(EngineType::MainMenu, [this](const std::shared_ptr<EngineSpecs>& s) {
      received = s;
      return std::make_shared<Testing::RecordingEngine<1>>();
    });
    EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, [this](const std::shared_ptr<EngineSpecs>& s) {
      received = s;
      return std::make_shared<Testing::RecordingEngine<2>>();
    });
  }
  ~Factory() override {
    // Empty functions replace the builders, because the registry is static and a builder left in
    // it would write to a destroyed `received`.
    EngineRegistry::RegisterEngine(EngineType::MainMenu, {});
    EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, {});
  }
  // The game manager with a save system on the in-memory service and the given configuration.
  void BootWith(std::shared_ptr<UI::PrequelGameConfig> config) {
    config->gameFlowConfigs.storyline = "Story/TestStoryline";
    // False boots outside developer mode, so the first request goes to the main menu builder and
    // fills `received`.
    Boot(config, false);
    // The boot's own menu request is not what the tests look at.
    received = nullptr;
    // The tests count errors exactly, so lines logged during the boot have to go.
    Host::Log::ClearCaptured();
  }
  // The cast of a null pointer is null, so a null engine gives false as well.
  static bool IsDeveloperEngine(const std::shared_ptr<IEngine>& e) {
    return std::dynamic_pointer_cast<Developer::DeveloperEngine>(e) != nullptr;
  }

  // Null means that no builder has run since BootWith. Both builders write here, and the tests
  // cast to the concrete specs type to see which request arrived last.
  std::shared_ptr<EngineSpecs> received;
};

TEST_F(Factory, SpecsWithoutAnEngineGiveTheDeveloperEngineWithTheirErrorText) {
  BootWith(Config());
  // The type is a plain int so that a value can be listed for which the error prints a number,
  // such as 42, instead of a name.
  struct Case {
    int type;
    std::string error;
  };
  const std::vector<Case> cases = {
      {1, "SolutionEditor engine type is not currently supported"},
      {3, "Unknown EngineType encountered in GetEngine: Zoo"},
      {4, "Unknown EngineType encountered in GetEngine: Settings"},
      {0, "Unknown EngineType encountered in GetEngine: Menu"},
      {42, "Unknown EngineType encountered in GetEngine: 42"},
      {7, "Unknown EngineType encountered in GetEngine: Cutscene"},  // its engine has not joined yet
  };
  for (const auto& c : cases) {
    // The result must be the same in both modes, apart from type 0: six cases in two modes, less
    // the skipped one, make 11 calls.
    for (bool developerMode : {false, true}) {
      // Type Menu in developer mode is the developer menu itself, without an error.
      if (developerMode && c.type == 0) continue;
      // Clearing before each call makes the count of one below belong to this call alone.
      Host::Log::ClearCaptured();
      auto engine = EngineFactory::GetEngine(std::make_shared<Testing::TestSpecs>(static_cast<EngineType>(c.type)), developerMode);
      EXPECT_TRUE(IsDeveloperEngine(engine)) << c.type;
      EXPECT_TRUE(Host::Log::Contains(c.error)) << "expected \"" << c.error << "\" for type " << c.type;
      EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << c.type;
    }
  }
}

TEST_F(Factory, MenuSpecsInDeveloperModeGiveTheDeveloperEngineAndTouchNoSlot) {
  BootWith(Config());
  auto* saves = PersistentStateManager::Instance();
  // The slot is emptied by hand, so a save made during the boot cannot hide whether this call
  // creates one.
  saves->SlotGameSaves[SlotId{0}] = nullptr;
  auto engine = EngineFactory::GetEngine(std::make_shared<MenuEngineSpecs>(nullptr), true);
  EXPECT_TRUE(IsDeveloperEngine(engine));
  EXPECT_TRUE(saves->IsSlotEmpty(SlotId{0}));
  // Still null: the developer menu is returned without going through a registered builder.
  EXPECT_EQ(received, nullptr);
  EXPECT_FALSE(IsDeveloperEngine(EngineFactory::GetEngine(std::make_shared<Testing::TestSpecs>(EngineType::MainMenu), true)))
      << "developer mode builds every other type normally";
}

TEST_F(Factory, MenuSpecsCreateAndActivateTheFirstSlotThenBuildTheMainMenu) {
  BootWith(Config());
  auto* saves = PersistentStateManager::Instance();
  saves->SlotGameSaves[SlotId{0}] = nullptr;
  auto logo = std::make_shared<Transition::LogoLoadingSceneData>();
  auto engine = EngineFactory::GetEngine(std::make_shared<MenuEngineSpecs>(logo), false);
  EXPECT_FALSE(IsDeveloperEngine(engine));
  EXPECT_FALSE(saves->IsSlotEmpty(SlotId{0}));
  EXPECT_EQ(saves->GetActiveSlotId(), SlotId{0});
  // The factory was given MenuEngineSpecs but hands the builder specs of another class, carrying
  // over the loading data.
  auto menu = std::dynamic_pointer_cast<Transition::MainMenuEngineSpecs>(received);
  ASSERT_NE(menu, nullptr);
  // This compares pointers, so the very same loading data object has to arrive.
  EXPECT_EQ(menu->LoadingSceneData, logo);
  EXPECT_EQ(menu->SceneName, "Main Menu");
}

TEST_F(Factory, DirectLoadStartsTheConfiguredPuzzleOrLogsTheMissingPath) {
  auto config = Config();
  config->gameFlowConfigs.loadDirectlyIntoPuzzle = true;
  // The name is appended to Story/Puzzles/, which gives the path in the expected error. The call
  // then falls back to the main menu instead of failing.
  config->gameFlowConfigs.directLoadPuzzleName = "Nowhere";
  BootWith(config);
  EngineFactory::GetEngine(std::make_shared<MenuEngineSpecs>(nullptr), false);
  EXPECT_TRUE(Host::Log::Contains("Puzzle resource not found for direct load: Story/Puzzles/Nowhere"));
  EXPECT_NE(std::dynamic_pointer_cast<Transition::MainMenuEngineSpecs>(received), nullptr);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << "only that error";

  // The configuration is changed in place without a second boot, so the factory has to read the
  // name at each call.
  config->gameFlowConfigs.directLoadPuzzleName = "Direct";
  EngineFactory::GetEngine(std::make_shared<MenuEngineSpecs>(nullptr), false);
  auto puzzle = std::dynamic_pointer_cast<Puzzle::PuzzleEngineSpecs>(received);
  ASSERT_NE(puzzle, nullptr);
  // The resource is found as "Direct", while the puzzle inside it carries its own nameId.
  EXPECT_EQ(puzzle->Puzzle->nameId, "Puzzle 1.2");
  EXPECT_EQ(puzzle->LoadMode, Puzzle::PuzzleLoadMode::Normal);
  auto* story = Story::StorylineManager::Instance();
  EXPECT_EQ(story->CurrentChapterIndex(), 0);
  EXPECT_EQ(story->CurrentStoryElementIndex(), 2) << "the storyline's current element is that puzzle";
}

// The minimum loading time of a primary engine.
TEST_F(Factory, MinimumLoadingTimeIsAtLeastOneSecondUnlessOverridden) {
  // No dataSeconds means an engine without loading data. An override of -1 means none is set; zero
  // or more replaces the result, even below one second.
  struct Case {
    std::optional<float> dataSeconds;
    float override;
    float expected;
  };
  // Without an override the larger of the data and one second counts: 0.5 gives 1 and 3 stays 3.
  // With one, 3 and override 0 give 0, and 0.5 and override 2.5 give 2.5.
  const std::vector<Case> cases = {
      {std::nullopt, -1, 1.0f}, {0.5f, -1, 1.0f}, {0.2f, -1, 1.0f}, {3.0f, -1, 3.0f}, {3.0f, 0, 0.0f}, {std::nullopt, 0, 0.0f}, {0.5f, 2.5f, 2.5f},
  };
  auto config = Config();
  BootWith(config);
  for (const auto& c : cases) {
    config->productivitySettings.loadingWaitTimeOverride = c.override;
    // A new engine for each case keeps the loading data of one case out of the next.
    Testing::RecordingEngine<1> engine;
    if (c.dataSeconds) {
      auto data = std::make_shared<Transition::LogoLoadingSceneData>();
      data->loadingWaitTimeInSeconds = *c.dataSeconds;
      engine.SetLoading(data);
    }
    EXPECT_FLOAT_EQ(engine.WaitTime(), c.expected)
        << "data " << (c.dataSeconds ? std::to_string(*c.dataSeconds) : "none") << ", override " << c.override;
  }
}

}  // namespace
