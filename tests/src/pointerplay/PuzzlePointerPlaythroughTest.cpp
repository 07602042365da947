// Every story puzzle played with the mouse, at 1280x720 and at 800x600: the storyline starts at the
// puzzle (as --story does), the conversation is tapped on where it asks for a tap, the moves of the
// table in PuzzleMoves.h are made by pointer (pieces dragged from their shelf cards to cells read off
// the board, a placed piece picked up and carried, pieces turned and removed through the callout,
// mounds and guard posts marked by tapping, a clue bought in hint mode), and the run passes once the
// story has moved past the puzzle. VELMORA_KEEP_SCREENSHOT=<folder> keeps a frame after every move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "board/drawing/BoardArt.h"
#include "game/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/core/Log.h"
#include "host/input/Screen.h"
#include "host/resources/Resources.h"
#include "host/storage/DataFolder.h"
#include "host/window/Window.h"
#include "host/window/WindowOptions.h"
#include "story/StoryLauncher.h"
#include "support/PointerPlayer.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "tests/src/pointerplay/PuzzleMoves.h"
#include "tests/src/pointerplay/PuzzlePointerDriver.h"

namespace {

using Testing::PointerPlayer;
using Testing::PuzzlePointerDriver;

// Animations, typing and waits run this many times faster; the pointer's frames stay frames.
constexpr float TimeScale = 3;

struct WindowSize {
  int width, height;
  // What keeps every run at this size from being played by pointer yet; empty: the runs must pass.
  const char* blocked;
};
const WindowSize Sizes[] = {{1280, 720, ""},
                            {800, 600, "the interface does not scale to this window yet: the shelf and the clue panel lie outside it"}};

class PuzzlePointerPlaythrough : public Testing::WorldFixture,
                                 public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
 protected:
  PuzzlePointerPlaythrough() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game's content (its sound catalogue among it) before the test fixtures.
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    Host::DataFolder::Use(data.path());
    Host::Log::SetCapture(true);
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
  }
  ~PuzzlePointerPlaythrough() override {
    Host::Window::Close();
    Host::Analytics::Install(nullptr);
  }

  // The window first (the interface lays itself out for its size), then the game's start-up.
  void Boot(WindowSize size) {
    Host::WindowOptions options;
    options.width = size.width;
    options.height = size.height;
    options.offscreen = true;
    options.mute = true;
    Velmora::Logic::Iso::BoardArt::InstallFor(*world);
    ASSERT_TRUE(Host::Window::Open(options)) << "no offscreen window";
    world->SetClockSpeed(TimeScale);
    ASSERT_TRUE(Velmora::GameBoot::RunUntilFirstEngineStarted(*world, 30.0f)) << Dump();
  }
  static std::string Dump() {
    std::string all;
    for (const auto& line : Host::Log::Captured()) all += "[" + std::to_string(line.frame) + "] " + line.text + "\n";
    return all.size() > 20000 ? all.substr(all.size() - 20000) : all;
  }

  Testing::TempFolder data;
  PointerPlayer pointer{*world};
  PuzzlePointerDriver driver{*world, pointer};
};

TEST_P(PuzzlePointerPlaythrough, PlayedByMouseTheStoryGoesOn) {
  const Testing::PuzzleRun& run = Testing::PuzzleRuns()[std::get<0>(GetParam())];
  const WindowSize size = Sizes[std::get<1>(GetParam())];
  const std::string tag = Host::Format("{0}-{1}x{2}", run.element, size.width, size.height);
  if (*size.blocked) GTEST_SKIP() << size.blocked;
  if (!run.blocked.empty()) GTEST_SKIP() << run.blocked;
  ASSERT_NO_FATAL_FAILURE(Boot(size));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory(run.element));
  ASSERT_TRUE(driver.TapUntilWorking(run.element, 60 * 90)) << "the board was never ready to work\n" << Dump();
  PointerPlayer::Keep(tag + "-working");
  driver.Play(run, tag);
  if (HasFatalFailure()) PointerPlayer::Keep(tag + "-failed");
  ASSERT_FALSE(HasFatalFailure()) << Dump();
  const int start = PuzzlePointerDriver::StoryPosition(run.element);
  const bool wentOn = driver.TapUntil([&] { return PuzzlePointerDriver::StoryPosition(PuzzlePointerDriver::StoryElement()) > start; },
                                      60 * 90);
  if (!wentOn) PointerPlayer::Keep(tag + "-stuck");
  EXPECT_TRUE(wentOn) << "the story stayed at " << PuzzlePointerDriver::StoryElement() << "\n" << Dump();
}

// No piece could be picked up after the window was made smaller in the middle of a puzzle (every
// press panned the board), though a fresh start at the small size played well: a resize mid-puzzle,
// then a piece from the shelf and a placed piece carried, at the new size.
TEST_F(PuzzlePointerPlaythrough, AfterAWindowResizePiecesAreStillPickedUp) {
  ASSERT_NO_FATAL_FAILURE(Boot({1280, 720, ""}));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory("Puzzle 4.1"));
  ASSERT_TRUE(driver.TapUntilWorking("Puzzle 4.1", 60 * 90)) << Dump();
  Host::Window::Resize(1024, 768);
  ASSERT_TRUE(pointer.FramesUntil([] { return Host::Screen::width() == 1024 && Host::Screen::height() == 768; }, 30))
      << "the window kept " << Host::Screen::width() << "x" << Host::Screen::height();
  pointer.Frames(30);
  using K = Testing::PuzzleMove::Kind;
  driver.Play({"Puzzle 4.1", "Floor 4-1", {{K::Shelf, "Bench", {0, 0}}, {K::Drag, "Bench", {0, 2}}}}, "Puzzle 4.1-resized");
  EXPECT_FALSE(HasFailure()) << Dump();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info) {
  std::string name = Testing::PuzzleRuns()[std::get<0>(info.param)].element;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  const WindowSize size = Sizes[std::get<1>(info.param)];
  return Host::Format("{0}_{1}x{2}", name, size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(EveryStoryPuzzle, PuzzlePointerPlaythrough,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Testing::PuzzleRuns().size()),
                                            ::testing::Range<std::size_t>(0, std::size(Sizes))),
                         CaseName);

}  // namespace
