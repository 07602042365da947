// Clue texts come from the tagged resource, in ascending tag order.
#include <gtest/gtest.h>

#include "board/grid/IsoPolyominoStack.h"
#include "board/play/PuzzleClue.h"
#include "host/core/Log.h"
#include "support/WorldFixture.h"

namespace {

using Velmora::Logic::Iso::Puzzle::PuzzleClue;

class PuzzleClueTest : public Testing::WorldFixture {};

// The last entry is not a text and becomes an empty string, so the list keeps one entry per tag
// and later indexes do not shift.
TEST_F(PuzzleClueTest, ReadsEveryTagInAscendingOrderAndBlanksNonTexts) {
  PuzzleClue clue("Fox");
  EXPECT_EQ(clue.Clues(), (std::vector<std::string>{"It never sits on the rug.", "It sleeps by the window.", ""}));
}

// A missing file does not stop construction. The error names the whole path, built from the clue's
// name: "Nobody" gives saves/clues/english/Nobody.bytes.
TEST_F(PuzzleClueTest, MissingResourceGivesNoCluesAndAnError) {
  PuzzleClue clue("Nobody");
  EXPECT_TRUE(clue.Clues().empty());
  EXPECT_TRUE(Host::Log::Contains("The Resource file you were looking for does not exist: saves/clues/english/Nobody.bytes"));
}

TEST_F(PuzzleClueTest, StackHolderEmptiesWhenRecycled) {
  auto* stack = world->CreateObject("Stack")->AddComponent<Velmora::Logic::Iso::IsoPolyominoStack>();
  // Two default entries are enough to show the clearing; no real pieces are needed.
  stack->myStack.resize(2);
  stack->Recycle();
  EXPECT_TRUE(stack->myStack.empty());
  EXPECT_EQ(&stack->GetTransform(), &stack->transform());
}

}  // namespace
