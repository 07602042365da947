// Chapter 4's transition as the window draws it: puzzle 4-1 solved, the scenery moving between the
// two boards in the storm, saved from an offscreen window. The rain's streaks must be drawn, the
// walls and portraits must stay on screen, and the board of 4-2 must already show its evidence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/drawing/BoardArt.h"
#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/loop/Time.h"
#include "host/resources/Resources.h"
#include "host/window/PngImage.h"
#include "host/window/SceneDrawList.h"
#include "host/window/Window.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleStoryElement.h"
#include "puzzle/levels/Puzzle4MasterController.h"
#include "story/StoryLauncher.h"
#include "support/OffscreenScreenshot.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

constexpr int Width = 1280, Height = 720;
using Velmora::Puzzle::PuzzleEngine;

class Chapter4Screenshot : public Testing::WorldFixture {
 protected:
  Chapter4Screenshot() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
  }
  static int Drawn(const Host::DrawList& list, const std::string& prefix) {
    int n = 0;
    for (const auto& c : list)
      if (c.source.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  Testing::TempFolder data;
  Testing::OffscreenScreenshot window;
};

TEST_F(Chapter4Screenshot, MidTransitionTheStormRainsOverTheMovingScenery) {
  // The board art dresses tiles and pieces as the window does, from the start.
  Velmora::Logic::Iso::BoardArt::InstallFor(*world);
  Velmora::GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory("Puzzle 4.1"));
  auto working = [] {
    auto engine = Velmora::EngineSwitcher::GetCurrentEngine<PuzzleEngine>();
    return engine && engine->CurrentFlowState() == Velmora::FlowState::PuzzleWorking;
  };
  ASSERT_TRUE(world->StepUntil(working, 60 * 60, Testing::FrameStep));
  auto* master = world->FindObjectOfType<Velmora::Puzzle::Puzzle4MasterController>();
  ASSERT_NE(master, nullptr);

  world->StepFrames(60 * 3, Testing::FrameStep);
  Velmora::EngineSwitcher::GetCurrentEngine<PuzzleEngine>()->AutoSolve();
  ASSERT_TRUE(world->StepUntil([&] { return master->rootTransitionElements->activeSelf(); }, 60 * 40, Testing::FrameStep));
  // Nine seconds in: step 5, the portraits sliding out before they fade. The frames before it run
  // headless; the window draws only the last few.
  world->StepFrames(9 * 60, Testing::FrameStep);
  auto image = window.Shoot(*world, 3, 5, Width, Height);
  ASSERT_TRUE(master->rootTransitionElements->activeSelf()) << "still in the transition";

  const Host::DrawList list = Host::SceneDrawList::BuildLabelled(*world, Width, Height);
  EXPECT_GE(Drawn(list, "VectorLine"), 1) << "the rain's streaks";
  EXPECT_GE(Drawn(list, "Sprite 'Frame'"), 1) << "the portraits";
  EXPECT_GE(Drawn(list, "Sprite 'Ledger Page'"), 1) << "4-2's evidence shows during the transition";
  ASSERT_TRUE(image.has_value()) << "the frame was saved";
  EXPECT_EQ(image->width(), Width);
}

}  // namespace
