// A story puzzle played as a player would, from the shelf: the game boots, the storyline starts at
// Puzzle 2.1 (the first after the tutorial, which has no shelf), and the touch script taps through the
// conversation, taps the cage's cell (the piece lands in the middle of the floor), drags it to its spot
// and taps the crate's cell, which lands on its own spot.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/resources/Resources.h"
#include "board/grid/IsoPolyomino.h"
#include "host/ui/Image.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "puzzle/PuzzleEngine.h"
#include "story/StoryLauncher.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using Velmora::UI::PuzzlePieceShelf;

class ShelfPlaythrough : public Testing::WorldFixture {
 protected:
  ShelfPlaythrough() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    // The game's content (its sound catalogue among it) before the fixtures, which bring the script.
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
  }

  Testing::TempFolder data;
};

TEST_F(ShelfPlaythrough, TapsAndADragFromTheShelfWinAStoryPuzzle) {
  Velmora::GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory("Puzzle 2.1"));
  ASSERT_TRUE(world->StepUntil([] { return Velmora::Story::StoryLauncher::StoryRunning(); }, 60 * 30, Testing::FrameStep));
  // As the command line plays it: the script starts once the story runs, taps through the pre-puzzle
  // conversation, plays the board from the shelf and taps through the post-puzzle one.
  auto script = Host::ScriptedTouchSource::Load("Input/SmugglersHoldWithConversations");
  ASSERT_NE(script, nullptr);
  script->SetStartFrame(world->time().frameCount);
  Host::Input::SetSource(script);
  auto* shelf = world->FindObjectOfType<PuzzlePieceShelf>();
  ASSERT_NE(shelf, nullptr);
  ASSERT_TRUE(world->StepUntil([&] { return shelf->NumberOfEntries() == 2 && shelf->EntryPiece(0)->IsPlaced(); }, 60 * 20,
                               Testing::FrameStep))
      << "the tap on the cage's cell put it on the board";
  EXPECT_FALSE(Host::AudioLog::Matching("Play 'Wood Slide Forward' variation").empty()) << "the shelf slid in";
  Velmora::UI::PuzzlePieceShelfCellView* cell = shelf->ShownCells().front();
  EXPECT_FLOAT_EQ(cell->image.Get()->color.a, 0.5f) << "a placed piece's cell shows at half opacity";

  const auto won = [] {
    for (const auto& line : Host::Log::Captured())
      if (line.text == "YOU WIN!!") return true;
    return false;
  };
  EXPECT_TRUE(world->StepUntil(won, static_cast<int>(script->LastFrame()) + 60, Testing::FrameStep));
  Host::Input::SetSource(nullptr);
}

}  // namespace
