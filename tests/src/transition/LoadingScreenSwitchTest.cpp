// Whole engine switches behind the newer loading screens, on the booted game: how long the cloud
// screen stays up, and a seamless record given to the main menu (which serves no loading data).
#include <gtest/gtest.h>

#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/core/Log.h"
#include "support/WorldFixture.h"
#include "transition/CloudLoadingSceneData.h"
#include "transition/MainMenuEngineSpecs.h"
#include "transition/OverrideLoadingSceneData.h"

namespace {

using namespace Velmora;

class LoadingScreenSwitch : public Testing::WorldFixture {
 protected:
  LoadingScreenSwitch() {
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    EXPECT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  }
  ~LoadingScreenSwitch() override { Host::Analytics::Install(nullptr); }
  // Seconds of game time from the switch until the new menu has started.
  float SwitchToMenu(std::shared_ptr<const Transition::LoadingSceneData> data) {
    const auto before = EngineSwitcher::CurrentEngine();
    EXPECT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(std::move(data))));
    const double start = world->time().time;
    EXPECT_TRUE(world->StepUntil([&] { return EngineSwitcher::CurrentEngine() != before && GameBoot::FirstEngineStarted(); },
                                 60 * 20, Testing::FrameStep));
    return static_cast<float>(world->time().time - start);
  }
  int Errors() const {
    int n = 0;
    for (const auto& line : Host::Log::Captured()) n += line.level == Host::LogLevel::Error;
    return n;
  }
};

TEST_F(LoadingScreenSwitch, CloudScreenStaysForTheRollInTheMinimumAndTheRollOut) {
  auto cloud = std::make_shared<Transition::CloudLoadingSceneData>();
  cloud->loadingWaitTimeInSeconds = 0.2f;  // still one second at least
  const float seconds = SwitchToMenu(cloud);
  EXPECT_GE(seconds, 3.0f + 1.0f + 2.0f);
  EXPECT_LT(seconds, 7.0f);
  EXPECT_FALSE(world->GetSceneByName("Loading - Cloud").isLoaded());
}

TEST_F(LoadingScreenSwitch, SeamlessRecordGivenToTheMainMenuLogsOneErrorAndTheSwitchCompletes) {
  auto seamless = std::make_shared<Transition::SeamlessTransitionLoadingSceneData>();
  seamless->identifier = "Into Cutscene";
  Host::Log::ClearCaptured();
  SwitchToMenu(seamless);
  EXPECT_EQ(Errors(), 1);
  EXPECT_FALSE(world->GetSceneByName("Loading - Seamless").isLoaded());
}

}  // namespace
