// Chapter 4 as the player goes through it, headless: puzzle 4-1 with its conversations, solved, the
// soft transition in the same scene, puzzle 4-2, solved, its melt and mosaic, and on to what follows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/resources/Resources.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/UIButton.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleStoryElement.h"
#include "puzzle/levels/Puzzle4MasterController.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "story/StoryLauncher.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using Velmora::Puzzle::PuzzleEngine;

// Boots the game in a test world, starts the story at puzzle 4-1 and has the engine solve both
// puzzles itself, stepping frames until each expected state appears. The engine and the master
// controller found during 4-1 are kept to the end, so the checks can tell a change of board within
// one scene from a change of engine. Each wait has a limit, so a stage that stalls fails its
// assertion. The captured log, with a frame number on each line, then shows what happened and
// when.
class Chapter4Playthrough : public Testing::WorldFixture {
 protected:
  Chapter4Playthrough() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
  }
  static std::shared_ptr<PuzzleEngine> Engine() { return EngineSwitcher::GetCurrentEngine<PuzzleEngine>(); }
  // The engine and its puzzle are tested before use because this is polled while the story is
  // still starting them. The flow state must match as well as the name, so a puzzle still in its
  // conversation doesn't count.
  static bool Working(const std::string& puzzle) {
    auto engine = Engine();
    return engine && engine->CurrentPuzzle() && engine->CurrentPuzzle()->nameId == puzzle &&
           engine->CurrentFlowState() == FlowState::PuzzleWorking;
  }
  // Gives the frame of the first exact match logged at or after `after`, or -1 when there is none.
  // A caller that expects at least `after` therefore also fails on a missing line.
  static std::int64_t FrameOf(const std::string& text, std::int64_t after = 0) {
    for (const auto& line : Host::Log::Captured())
      if (line.frame >= after && line.text == text) return line.frame;
    return -1;
  }
  Testing::TempFolder data;
};

TEST_F(Chapter4Playthrough, BothPuzzlesPlayInOneSceneThroughTheTransitionAndTheStoryMovesOn) {
  GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Story::StoryLauncher::StartStory("Puzzle 4.1"));
  ASSERT_TRUE(world->StepUntil([] { return Working("Puzzle 4.1"); }, 60 * 60, Testing::FrameStep)) << "4-1's conversation ends";
  // Holding the shared pointer keeps this engine alive, so a later engine can't reuse its address
  // and pass for the same one.
  const auto engine = Engine();
  auto* master = world->FindObjectOfType<Velmora::Puzzle::Puzzle4MasterController>();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->CurrSubController(), master->controller4_1.Get());

  // The player solves once the working view has zoomed in and the shelf is out.
  world->StepFrames(60 * 3, Testing::FrameStep);
  engine->AutoSolve();
  ASSERT_TRUE(world->StepUntil([&] { return master->rootTransitionElements->activeSelf(); }, 60 * 40, Testing::FrameStep))
      << "4-1's post conversation ends and the transition begins";
  const std::int64_t began = Host::Time::frameCount();

  ASSERT_TRUE(world->StepUntil([&] { return !master->rootTransitionElements->activeSelf(); }, 60 * 20, Testing::FrameStep));
  // Measured in simulated frames, not wall-clock time: at 60 frames a second, 960 frames make 16 s
  // and the tolerance is about six frames.
  const double seconds = static_cast<double>(Host::Time::frameCount() - began) * Testing::FrameStep;
  EXPECT_NEAR(seconds, 16, 0.1) << "the transition lasts 16 s";
  EXPECT_EQ(Engine(), engine) << "a soft transition keeps the engine";
  EXPECT_EQ(master->CurrSubController(), master->controller4_2.Get());
  EXPECT_TRUE(master->controller4_2->targetGrid->enabled());
  EXPECT_FALSE(master->controller4_1->targetGrid->enabled());

  ASSERT_TRUE(world->StepUntil([] { return Working("Puzzle 4.2"); }, 60 * 60, Testing::FrameStep)) << "4-2's conversation ends";
  world->StepFrames(60 * 3, Testing::FrameStep);
  // Taken before solving, so that equal log lines left by 4-1 can't satisfy the checks at the end.
  const std::int64_t working = Host::Time::frameCount();
  engine->AutoSolve();
  // The chapter ends on the win screen; its close button is pressed once it can be.
  bool closed = false;
  // This wait condition also acts: it looks for the win screen afresh on each call, since the
  // screen appears only later, and presses its button once. It ends the wait only when the current
  // engine is no longer the one held since 4-1.
  const auto closeWinScreen = [&] {
    auto* win = world->FindObjectOfType<Velmora::Puzzle::WinScreenController>();
    const Host::AnimatedButton* close = win ? win->closeButton.Get() : nullptr;
    if (!closed && close && close->gameObject()->activeInHierarchy() && close->Button() && close->Button()->IsInteractable()) {
      close->Button()->Press();
      closed = true;
    }
    return Engine() != engine;
  };
  ASSERT_TRUE(world->StepUntil(closeWinScreen, 60 * 60, Testing::FrameStep))
      << "the melt, the mosaic, the win screen and the last lines play and the story moves past 4-2";
  EXPECT_TRUE(closed) << "the win screen opened";
  EXPECT_GE(FrameOf("YOU WIN!!", working), working);
  EXPECT_GE(FrameOf("transition 2", working), working) << "the weather clears once 4-2 is solved";

  int errors = 0;
  for (const auto& line : Host::Log::Captured())
    // No analytics service is installed in tests; its refusals are not the chapter's.
    if (line.level == Host::LogLevel::Error && line.text.rfind("Analytics event", 0) != 0) {
      ++errors;
      ADD_FAILURE() << "error logged: " << line.text;
    }
  EXPECT_EQ(errors, 0);
}

}  // namespace
