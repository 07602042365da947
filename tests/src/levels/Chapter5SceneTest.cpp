// The shipped chapter-5 scene with its boards dressed as the window dresses them: the grid overlay
// is the master's to set up, on the board of the puzzle being played, and its switches reach it.
#include <gtest/gtest.h>

#include "board/drawing/GridOverlayController.h"
#include "puzzle/levels/Puzzle5MasterController.h"
#include "story/StoryLauncher.h"
#include "support/BundledGame.h"
#include "support/LogMentions.h"

namespace {

using namespace Velmora;

class Chapter5Scene : public Testing::BundledGame {};

TEST_F(Chapter5Scene, the_overlay_stands_on_the_first_puzzles_board_and_follows_the_scripts_switches) {
  drawsBoards = true;
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_TRUE(Story::StoryLauncher::StartStory("Puzzle 5.1"));
  ASSERT_TRUE(StepUntil([] { return In("Puzzle 5.1"); }, 90)) << Dump();
  auto* master = world->FindObjectOfType<Puzzle::Puzzle5MasterController>();
  auto* overlay = world->FindObjectOfType<Logic::Iso::GridOverlayController>(true);
  ASSERT_NE(master, nullptr);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->FloorGrid(), master->controller5_1->targetGrid.Get()) << "mended: the hook missed the overlay";
  EXPECT_FALSE(Testing::LogMentions("Multiple Grids not implemented yet")) << Dump();
  master->controller5_1->EnableGridOverlay(false);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  master->controller5_1->EnableGridOverlay(true);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
}

}  // namespace
