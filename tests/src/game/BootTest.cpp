// The bundled game boots headless into its main menu, and with --developer into the developer menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "developer/DebugOptions.h"
#include "developer/DevController.h"
#include "developer/DevStorylineController.h"
#include "developer/DeveloperEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "game/GameManagerReloader.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/core/Log.h"
#include "input/DragThresholdCalculator.h"
#include "menus/MainMenuDemoController.h"
#include "menus/MainMenuEngine.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/loop/Time.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "story/StorylineManager.h"
#include "support/QueuedTouchSource.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

class Boot : public Testing::WorldFixture {};

TEST_F(Boot, BundledGameOpensOnTheMainMenu) {
  Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
  ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  EXPECT_NE(GameManager::GetCurrentEngine<UI::MainMenuEngine>(), nullptr);
  bool logged = false;
  for (const auto& line : Host::Log::Captured()) {
    EXPECT_EQ(line.text.find("Unknown EngineType"), std::string::npos) << line.text;
    logged = logged || line.text == Host::Format("[{0}] Starting primary engine: MainMenuEngine", line.frame);
  }
  EXPECT_TRUE(logged);
  EXPECT_FALSE(GameManager::DeveloperMode());
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u);
  EXPECT_TRUE(world->GetSceneByName("Main Menu").isLoaded());
  Host::Analytics::Install(nullptr);
}

// `--time-scale 8` sped up the story but not the start-up, which ran its ~250 frames on the normal
// clock whatever the speed: the start-up's game time is the same at every speed, in fewer frames.
class BootAtClockSpeed : public Testing::WorldFixture, public testing::WithParamInterface<float> {};

TEST_P(BootAtClockSpeed, start_up_runs_at_the_clock_speed_it_is_given) {
  const float speed = GetParam();
  world->SetClockSpeed(speed);
  ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  EXPECT_FLOAT_EQ(world->time().clockSpeed, speed) << "the speed is given back";
  const auto frames = static_cast<double>(world->time().frameCount);
  const double perFrame = Testing::FrameStep * std::max(speed, 1.0f);
  EXPECT_NEAR(world->time().time, frames * perFrame, perFrame) << "every frame of the start-up ran at that speed";
  // About four seconds of game time (the splash and the menu's loading screen), however fast.
  EXPECT_GT(world->time().time, 2.0);
  EXPECT_LT(world->time().time, 8.0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BootAtClockSpeed, testing::Values(1.0f, 8.0f, 32.0f),
                         [](const testing::TestParamInfo<float>& info) {
                           return "x" + std::to_string(static_cast<int>(info.param));
                         });

// The debug options read "Drag Threshold in Inches -1.00" in every scene: the game had no event system
// carrying the drag-threshold component until a dialogue made a bare one.
TEST_F(Boot, DragThresholdLivesOnTheGamesEventSystemFromTheStart) {
  ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  const auto* drag = Input::DragThresholdCalculator::Inst();
  ASSERT_NE(drag, nullptr);
  EXPECT_GT(Developer::DebugOptions::Instance().DragThreshold(), 0);
  const Host::EventSystem* events = Host::EventSystem::current();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->gameObject(), drag->gameObject()) << "the threshold is applied to the event system the interface reads";
  EXPECT_EQ(events->pixelDragThreshold,
            std::max(Input::DragThresholdCalculator::ConvertInchesToScreenPixels(drag->DragThresholdInInches()),
                     drag->MinDragThresholdInPixels()));
}

// --demo: the demonstration menu opens instead of the main menu, and its tutorial button starts the
// tutorial on a throw-away save.
TEST_F(Boot, DemoOpensTheDemonstrationMenuWhoseTutorialButtonStartsTheTutorial) {
  GameManager::ForceDemoMenu(true);
  Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
  ASSERT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  EXPECT_NE(GameManager::GetCurrentEngine<UI::MainMenuEngine>(), nullptr);
  EXPECT_TRUE(world->GetSceneByName(GameManager::DemoMenuSceneName).isLoaded());
  EXPECT_FALSE(world->GetSceneByName("Main Menu").isLoaded());
  auto* demo = world->FindObjectOfType<UI::MainMenuDemoController>();
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u) << "the bundled configuration has the demo's three items";
  demo->ContinueToTutorial();
  EXPECT_TRUE(world->StepUntil([] { return Story::StorylineManager::Instance()->GetCurrentStoryElement() &&
                                           Story::StorylineManager::Instance()->GetCurrentStoryElement()->nameId == "Tutorial 1.1"; },
                               60 * 5, Testing::FrameStep));
  Host::Analytics::Install(nullptr);
}

TEST_F(Boot, BundledGameStartsTheDeveloperMenuAboutTwoSecondsAfterTheEngineBecomesCurrent) {
  GameManager::ForceDeveloperMode(true);
  std::int64_t menuLoaded = -1;
  std::int64_t becameCurrent = -1;
  world->sceneLoaded.AddListener(Host::Delegate<void(Host::Scene, Host::LoadSceneMode)>([&](Host::Scene s, Host::LoadSceneMode) {
    if (s.name() == "Developer Menu") menuLoaded = Host::Time::frameCount();
  }));
  GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil(
      [&] {
        if (becameCurrent < 0 && GameManager::GetCurrentEngine<Developer::DeveloperEngine>())
          becameCurrent = Host::Time::frameCount();
        return GameBoot::FirstEngineStarted();
      },
      60 * 15, Testing::FrameStep));

  std::int64_t logged = -1;
  for (const auto& line : Host::Log::Captured())
    if (line.text == Host::Format("[{0}] Starting primary engine: DeveloperEngine", line.frame)) logged = line.frame;
  ASSERT_GE(logged, 0) << "the switch is logged with its frame number";
  ASSERT_GE(menuLoaded, 0) << "\"Developer Menu\" loaded";
  // The covering fade (1 s) comes first; the developer engine then waits 2 s before its scene.
  EXPECT_NEAR(static_cast<double>(menuLoaded - becameCurrent), 120.0, 3.0);
  EXPECT_NEAR(static_cast<double>(menuLoaded - logged), 183.0, 6.0);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
  EXPECT_TRUE(GameManager::DeveloperMode());
  EXPECT_FALSE(world->GetSceneByName("Start").isLoaded()) << "the first engine's transition unloads the start-up scene";
  EXPECT_FALSE(world->GetSceneByName("Loading - Pendant").isLoaded());

  Frame();
  const auto labels = Host::ImmediateGui::ButtonLabels();
  ASSERT_FALSE(labels.empty()) << "the developer menu lists the storyline";
  EXPECT_EQ(labels.front(), " Chapter 1");

  // The menu's way back asks for the menu again: in developer mode a fresh developer menu.
  const auto first = GameManager::CurrentEngine();
  auto* controller = world->FindObjectOfType<Developer::DevController>();
  ASSERT_NE(controller, nullptr);
  controller->ReturnToMenu();
  ASSERT_TRUE(world->StepUntil(
      [&] { return GameManager::CurrentEngine() != first && GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  EXPECT_NE(GameManager::GetCurrentEngine<Developer::DeveloperEngine>(), nullptr);
  EXPECT_EQ(world->FindObjectsOfType<Developer::DevStorylineController>().size(), 1u) << "one menu, the new one";
}

// The developer menu answers the mouse, as a windowed game is played: a press and release on a story
// element's button switches to that element's engine.
TEST_F(Boot, AClickOnADeveloperMenuButtonStartsItsStoryElement) {
  GameManager::ForceDeveloperMode(true);
  Host::Screen::SetSize(1280, 800);
  auto touches = std::make_shared<Testing::QueuedTouchSource>();
  Host::Input::SetSource(touches);
  GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  Frame();
  const Host::ImmediateGui::Item* puzzle = nullptr;
  for (const auto& item : Host::ImmediateGui::Drawn())
    if (item.kind == Host::ImmediateGui::ItemKind::Button && item.text.find("Tutorial 1.1") != std::string::npos) puzzle = &item;
  ASSERT_NE(puzzle, nullptr) << "the menu lists Tutorial 1.1";
  // The menu's scroll view starts at the top left, so the button's rectangle is on the screen as is.
  const Host::Vector2 at{puzzle->rect.x + puzzle->rect.width / 2,
                         800 - (puzzle->rect.y + puzzle->rect.height / 2)};
  ASSERT_GE(Host::ImmediateGui::ButtonAt(at.x, at.y), 0);
  const auto menu = GameManager::CurrentEngine();
  touches->Add(Host::TouchPhase::Began, at);
  touches->Add(Host::TouchPhase::Ended, at);
  EXPECT_TRUE(world->StepUntil([&] { return GameManager::CurrentEngine() != menu; }, 60 * 10, Testing::FrameStep))
      << "the click left the developer menu";
  Host::Input::SetSource(nullptr);
}

}  // namespace

namespace {

using namespace Velmora;

class BootWiring : public Testing::WorldFixture {};

// The save pipeline can reach the player and the storyline once the game has booted.
TEST_F(BootWiring, SavePipelineHasItsReloadMessagesAndStoryPositions) {
  GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  auto* saves = PersistentStateManager::Instance();
  ASSERT_NE(saves, nullptr);
  EXPECT_NE(dynamic_cast<GameManagerReloader*>(saves->GameReloader.get()), nullptr);
  EXPECT_TRUE((GrandCentralDispatch::IsRequestRegistered<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>()));
  TolvennsPuzzleGameSave fresh;
  EXPECT_EQ((GrandCentralDispatch::Request<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>(&fresh)),
            Story::StorylineManager::Instance()->GetComparableStoryPosition(fresh));
}

}  // namespace
