// Engine switches through the game manager: the order of the outgoing stop, the covering transition,
// the incoming engine's start steps and availability; refused switches.
#include <gtest/gtest.h>

#include "framework/EngineRegistry.h"
#include "game/EngineFactory.h"
#include "game/GameManager.h"
#include "host/core/Log.h"
#include "support/BootFixture.h"

namespace {

using namespace Velmora;
using Testing::Events;
using EngineA = Testing::RecordingEngine<1>;
using EngineB = Testing::RecordingEngine<2>;

class EngineSwitch : public Testing::BootFixture {
 protected:
  EngineSwitch() {
    // The first engine is the main menu (not developer mode); the second is asked for by type.
    EngineRegistry::RegisterEngine(EngineType::MainMenu, [this](const std::shared_ptr<EngineSpecs>&) { return a; });
    EngineRegistry::RegisterEngine(EngineType::CrossSelling, [this](const std::shared_ptr<EngineSpecs>&) { return b; });
  }
  ~EngineSwitch() override {
    EngineRegistry::RegisterEngine(EngineType::MainMenu, {});
    EngineRegistry::RegisterEngine(EngineType::CrossSelling, {});
  }

  std::shared_ptr<EngineA> a = std::make_shared<EngineA>();
  std::shared_ptr<EngineB> b = std::make_shared<EngineB>("EngineB");
};

TEST_F(EngineSwitch, FollowsTheStartAndStopOrderWithTheOutgoingEngineCurrentUntilTheIncomingOneIs) {
  Boot(Config(), false);
  ASSERT_TRUE(StepUntilAvailable(a)) << "the first engine starts";
  Events().Clear();
  Host::Log::ClearCaptured();

  ASSERT_TRUE(GameManager::SwitchEngines(std::make_shared<Testing::TestSpecs>(EngineType::CrossSelling)));
  ASSERT_TRUE(StepUntilAvailable(b));

  const std::vector<std::string> expected = {
      "secondary1.Stop",  "engine1.StopBroadcast", "engine2.StartEngine",           "secondary1.Unload",
      "engine1.Unload (still current)", "engine2.Current",       "secondary2.Start", "engine2.Init",
      "engine2.Music",    "engine2.Available"};
  EXPECT_EQ(Events().Names(), expected);
  // One frame between the outgoing Stop broadcast and the switch log / incoming start.
  EXPECT_EQ(Events().FrameOf("engine2.StartEngine"), Events().FrameOf("engine1.StopBroadcast") + 1);
  EXPECT_TRUE(Host::Log::Contains(
      Host::Format("[{0}] Starting primary engine: RecordingEngine<2>", Events().FrameOf("engine2.StartEngine"))));
  // The minimum loading time (1 s without data) runs from the end of the covering step.
  const auto waited = Events().FrameOf("engine2.Music") - Events().FrameOf("engine1.Unload (still current)");
  EXPECT_GE(waited, 59) << "about one second of frames";
  EXPECT_LE(waited, 62);
  EXPECT_TRUE(a->IsAvailable()) << "the replaced engine reads available once its scenes are unloaded";
  EXPECT_TRUE(Host::World::Current().GetSceneByName("EngineB").isLoaded());

  EXPECT_TRUE(b->StartSecondaryAgain().IsEmpty()) << "a secondary engine already there is not made again";
  EXPECT_EQ(b->SecondaryEngineCount(), 1u);
}

TEST_F(EngineSwitch, IsRefusedFromAStartListenerAndWhileAnotherSwitchIsUnderWay) {
  Boot(Config(), false);
  ASSERT_TRUE(StepUntilAvailable(a));

  std::vector<bool> fromStart;
  Host::Delegate<void(GameState)> onB([&](GameState s) {
    if (s == GameState::Start) fromStart.push_back(GameManager::SwitchEngines(std::make_shared<Testing::TestSpecs>(EngineType::CrossSelling)));
  });
  GrandCentralDispatch::RegisterBroadcastListener<EngineB, GameState>(onB);
  std::vector<bool> inTheGap;
  a->onUnloaded = [&] {
    // The outgoing engine is available again here, but the incoming one is not yet current.
    inTheGap.push_back(GameManager::SwitchEngines(std::make_shared<Testing::TestSpecs>(EngineType::MainMenu)));
  };

  ASSERT_TRUE(GameManager::SwitchEngines(std::make_shared<Testing::TestSpecs>(EngineType::CrossSelling)));
  EXPECT_FALSE(GameManager::SwitchEngines(std::make_shared<Testing::TestSpecs>(EngineType::CrossSelling)))
      << "refused while the current engine stops";
  ASSERT_TRUE(StepUntilAvailable(b));
  Frames(5);

  EXPECT_EQ(inTheGap, std::vector<bool>{false});
  EXPECT_TRUE(Host::Log::Contains(
      "[" + std::to_string(Events().FrameOf("engine1.Unload (still current)")) +
      "] An engine switch to RecordingEngine<2> is still under way; the new switch is refused."));
  EXPECT_EQ(fromStart, std::vector<bool>{false}) << "Start listeners still see the engine unavailable";
  EXPECT_EQ(GameManager::CurrentEngine(), b) << "no second engine was started";
  int starts = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find("Starting primary engine: ") != std::string::npos) ++starts;
  EXPECT_EQ(starts, 2) << "the first engine and B only";
  GrandCentralDispatch::DeregisterBroadcastListener<EngineB, GameState>(onB);
}

}  // namespace
