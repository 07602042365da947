// Reading puzzle story elements: defaults for what is left out, and a field of the wrong kind logged
// with its file and field while the rest of the element is read.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "puzzle/PuzzleStoryElement.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Puzzle;

// Loads story elements through the resource loader and compares the parsed fields with expected
// values, once for an element that leaves fields out, once for one with fields of the wrong kind,
// and once for shipped puzzles. The last two cases also read the captured log, since a rejected
// field shows up there as a message naming its path.
class PuzzleElement : public Testing::WorldFixture {};

TEST_F(PuzzleElement, LeftOutFieldsKeepTheirDefaults) {
  const auto element = Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/Flow Boardless");
  ASSERT_NE(element, nullptr);
  EXPECT_FALSE(element->HasValidPuzzle());
  EXPECT_TRUE(element->postDialogue.empty());
  EXPECT_FALSE(element->winScreenConfig.showWinScreen);
  EXPECT_FALSE(element->winScreenConfig.runCameraResetConcurrently);
  EXPECT_EQ(element->winScreenConfig.triggerPoint, WinScreenTriggerPoint::OnPuzzleWon);
  EXPECT_EQ(element->shelfConfig.textColor, Host::Color(0, 0, 0, 1));
  EXPECT_FALSE(element->shelfConfig.useShelfSortOrder);
  EXPECT_EQ(element->surfaceType, PuzzleBoardSurfaceType::HardBoard);
  EXPECT_TRUE(element->rainEnabled);
}

TEST_F(PuzzleElement, WrongKindsAreLoggedWithFileAndFieldAndKeepDefaults) {
  const auto element = Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/Flow Lenient");
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->preDialogue.empty());
  EXPECT_TRUE(element->winScreenConfig.showWinScreen);
  bool preDialogue = false, showWinScreen = false;
  for (const auto& line : Host::Log::Captured()) {
    // Finding the text at position 0 makes this a prefix match, so the wording after "ignored" may
    // vary, but the asset path and dotted field name must not.
    if (line.text.rfind("Story/Puzzles/Flow Lenient: field 'preDialogue' ignored", 0) == 0) preDialogue = true;
    if (line.text.rfind("Story/Puzzles/Flow Lenient: field 'winScreenConfig.showWinScreen' ignored", 0) == 0) showWinScreen = true;
  }
  EXPECT_TRUE(preDialogue);
  EXPECT_TRUE(showWinScreen);
  // The rest is read.
  EXPECT_TRUE(element->showTimeLimit);
  // This and the next two values differ from the defaults checked in the first test, so a parser
  // that gave up at the bad field could not pass here.
  EXPECT_EQ(element->surfaceType, PuzzleBoardSurfaceType::SandBoard);
  EXPECT_EQ(element->winScreenConfig.triggerPoint, WinScreenTriggerPoint::AfterPostDialogue);
  EXPECT_TRUE(element->shelfConfig.useShelfSortOrder);
  // The size checks are assertions because the lines below index element 0, which must exist.
  ASSERT_EQ(element->clues.size(), 1u);
  ASSERT_EQ(element->clues[0].alternateText.size(), 1u);
  EXPECT_EQ(element->clues[0].alternateText[0].text, "1st");
  EXPECT_EQ(element->clues[0].gamePiecesToHighlight, std::vector<std::string>{"Table"});
}

TEST_F(PuzzleElement, ShippedStoryPuzzlesLoad) {
  for (const char* name : {"Tutorial 1.1", "Tutorial 1.2", "Puzzle 2.1"}) {
    const auto element = Host::Resources::Load<PuzzleStoryElement>(std::string("Story/Puzzles/") + name);
    ASSERT_NE(element, nullptr) << name;
    EXPECT_EQ(element->nameId, name);
  }
  // Checked once after the loop, so a rejected field in any of the three puzzles fails it.
  EXPECT_FALSE(Host::Log::Contains("ignored"));
}

}  // namespace
