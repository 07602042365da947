// The clue panel of the HUD template over a stand-in puzzle: page names, paging, alternative texts,
// the reveal and the mended faults.
#include <gtest/gtest.h>

#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "hud/ClueUIController.h"
#include "hud/ClueUISwipeController.h"
#include "src/hud/HudFixture.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"

namespace {

using namespace Velmora::UI;
using Velmora::GameState;

Velmora::Puzzle::Clue MakeClue(std::string text, std::vector<Velmora::Puzzle::NamedText> alternates = {}) {
  Velmora::Puzzle::Clue clue;
  clue.text = std::move(text);
  clue.alternateText = std::move(alternates);
  return clue;
}

class Clues : public Testing::HudFixture {
 protected:
  void SetUp() override {
    // The clues are filled in before the HUD is loaded. Only clue 1 has an alternative text, and
    // the hint texts tell which page is open: with one clue bought, page 4 reads "bought" and "not
    // bought" stays out of reach.
    puzzle.clues = {MakeClue("one", {{"corner", "one in the corner"}}), MakeClue("two"), MakeClue("three")};
    puzzle.hintClues = {MakeClue("bought"), MakeClue("not bought")};
    LoadHud();
    panel = Find<ClueUIController>();
    ASSERT_NE(panel, nullptr);
  }
  std::string Index() const { return panel->indexText.Get()->text; }
  std::string Content() const { return panel->contentText.Get()->text; }
  bool HintIconShown() const { return panel->hintClueIcon.Get()->activeSelf(); }
  bool PageButtonsShown() const { return panel->nextClueButton.Get()->gameObject()->activeSelf(); }
  // The count goes into the record before Init, so the panel starts with it, and the show command
  // comes last. The count is stored unchecked, which lets tests pass values that no puzzle could
  // have.
  void Start(int bought) {
    record.hintsState->numCluesPurchased = bought;
    Engine(GameState::Init);
    Bus::Command<IShowClues, int, bool>(1, true);
  }

  ClueUIController* panel = nullptr;
};

TEST_F(Clues, PageNamesFollowTheCountAndTheMode) {
  Start(1);
  // Three standard clues and one bought make four pages.
  EXPECT_EQ(Index(), "Clue 1 of 4");
  EXPECT_FALSE(HintIconShown());
  Bus::Command<IShowClues, int, bool>(4, true);
  EXPECT_EQ(Index(), "Clue 4 of 4");
  EXPECT_EQ(Content(), "bought");
  EXPECT_TRUE(HintIconShown()) << "the hint icon marks only the bought clue";
  // With false as its second argument the command shows one clue alone: no total in the name, no
  // page buttons and no swiping.
  Bus::Command<IShowClues, int, bool>(2, false);
  EXPECT_EQ(Index(), "Clue 2");
  EXPECT_FALSE(PageButtonsShown());
  EXPECT_FALSE(panel->GetComponent<ClueUISwipeController>()->enabled());

  // The same panel takes a new clue list at the next Init. A single page has neither number nor
  // total in its name.
  puzzle.clues = {MakeClue("only")};
  Start(0);
  EXPECT_EQ(Index(), "Clue");
  EXPECT_FALSE(PageButtonsShown()) << "one clue has no page controls";
}

TEST_F(Clues, NextOnTheLastGoesToTheFirstAndPreviousWrapsBackWithTheShiftSound) {
  Start(0);
  std::vector<int> changes;
  // Registered after Start, so the showing of clue 1 is not in the list. What follows is 3 by
  // command, 1 by wrapping forward and 3 by wrapping back.
  Bus::RegisterBroadcastListener<IActiveClueChanged, int>(Host::Delegate<void(int)>([&](int n) { changes.push_back(n); }));
  Bus::Command<IShowClues, int, bool>(3, true);
  panel->NextClue();
  EXPECT_EQ(panel->CurrentClueIndex(), 0);
  EXPECT_EQ(Played("Rainstick Shift"), 1u);
  panel->PreviousClue();
  EXPECT_EQ(Index(), "Clue 3 of 3");
  EXPECT_EQ(Played("Rainstick Shift"), 2u);
  EXPECT_EQ(changes, (std::vector<int>{3, 1, 3}));
}

TEST_F(Clues, AlternativeTextsAreCheckedAndShownWhenTheClueIsSelected) {
  Start(0);
  // Clue numbers start at 1, so 0 is refused with a log line. An unknown name for a valid clue is
  // logged too, and the shown text stays as it was.
  Bus::Command<IShowAlternateClueText, int, std::string>(0, "corner");
  EXPECT_TRUE(Logged("Invalid clue ID: 0. Expected range [1, 3]."));
  Bus::Command<IShowAlternateClueText, int, std::string>(1, "foo");
  EXPECT_TRUE(Logged("Invalid alternative clue name: foo, for clue 1."));
  EXPECT_EQ(Content(), "one");
  panel->NextClue();
  Bus::Command<IShowAlternateClueText, int, std::string>(1, "corner");
  EXPECT_EQ(Content(), "two") << "a clue not shown changes when next selected";
  panel->PreviousClue();
  EXPECT_EQ(Content(), "one in the corner");
  Bus::Command<IShowAlternateClueText, int, std::string>(1, "");
  EXPECT_EQ(Content(), "one");
}

TEST_F(Clues, ShowHideButtonSlidesWithItsSoundsAndCommandsAreSilent) {
  Start(0);
  // The panel starts out shown, so the first press hides it and the second brings it back, each
  // with its own sound.
  panel->ShowHide();
  EXPECT_EQ(Played("Wood Slide Forward"), 1u);
  EXPECT_FALSE(panel->IsShowing());
  panel->ShowHide();
  EXPECT_EQ(Played("Wood Slide Back"), 1u);
  Bus::Command<IHideClues, bool>(true);
  Bus::Command<IShowClues>();
  EXPECT_EQ(Played("Wood Slide Forward") + Played("Wood Slide Back"), 2u) << "commands are silent";
}

TEST_F(Clues, RevealOfABoughtClueLastsThreeSecondsEightAndPutsEverythingBack) {
  Start(0);
  // The clue is bought after Start, so the reveal has to read the count afresh: the total grows
  // from 3 to 4 without another Init.
  record.hintsState->numCluesPurchased = 1;
  Bus::Command<IRevealExtraClue>();
  EXPECT_TRUE(panel->IsRevealing());
  EXPECT_FALSE(panel->nextClueButton.Get()->IsInteractable()) << "paging is off during the reveal";
  // At 60 frames a second these steps end at 54, 222 and 234 frames, or 0.9, 3.7 and 3.9 s, on
  // both sides of the 3.8 s end. While the reveal runs, the glowing text stands in for the plain
  // one.
  Frames(static_cast<int>(0.9f * 60));
  EXPECT_EQ(Index(), "Clue 4 of 4");
  EXPECT_TRUE(panel->contentTextGlow.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(panel->contentText.Get()->gameObject()->activeSelf());
  Frames(static_cast<int>(2.8f * 60));
  EXPECT_TRUE(panel->IsRevealing()) << "still running at 3.7 s";
  Frames(12);
  EXPECT_FALSE(panel->IsRevealing()) << "over after 3.8 s";
  EXPECT_TRUE(panel->contentText.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(panel->contentTextGlow.Get()->gameObject()->activeSelf());
  EXPECT_TRUE(panel->nextClueButton.Get()->IsInteractable());
}

TEST_F(Clues, PauseDuringARevealCancelsItAndResumeShowsTheClue) {
  Start(0);
  record.hintsState->numCluesPurchased = 1;
  Bus::Command<IRevealExtraClue>();
  // One second in, well before the reveal would end by itself, so it is the pause that stops it.
  Frames(60);
  Engine(GameState::Pause);
  EXPECT_FALSE(panel->IsRevealing());
  EXPECT_TRUE(panel->contentText.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(panel->IsShowing());
  Engine(GameState::Resume);
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_EQ(Index(), "Clue 4 of 4");
}

// Mended faults of the panel.

TEST_F(Clues, MoreBoughtCluesThanThePuzzleHasAreClamped) {
  Start(7);
  // 3 standard clues + 2 hint clues = 5; the other five of the saved seven are dropped.
  EXPECT_EQ(panel->CurrentClues().NumEffectiveClues, 5);
  Bus::Command<IShowClues, int, bool>(5, true);
  EXPECT_EQ(Index(), "Clue 5 of 5");
}

// Whatever count a save holds, the panel pages through the standard clues and the bought ones the
// puzzle has (3 standard, 2 hint clues here); a count near INT_MAX no longer overflows.
TEST_F(Clues, saved_bought_counts_out_of_range_page_through_the_clues_the_puzzle_has) {
  const struct {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int. Adding
    // the 3 standard clues to 2147483647 would overflow, so the saved count has to be limited
    // before the sum.
    int saved;
    int pages;
  } cases[] = {{0, 3}, {1, 4}, {2, 5}, {7, 5}, {2147483647, 5}, {2147483640, 5}, {-1, 3}, {-2147483647 - 1, 3}};
  // All cases run on one panel, so each Start must work out the pages anew, going from 5 back to 3
  // as well.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    Start(c.saved);
    EXPECT_EQ(panel->CurrentClues().NumEffectiveClues, c.pages);
    EXPECT_EQ(Index(), "Clue 1 of " + std::to_string(c.pages)) << "a negative count hid standard clues";
  }
}

// A win while a bought clue is being revealed hides the whole clue interface; the reveal's end used
// to bring the frame back over the win screen.
TEST_F(Clues, a_win_during_the_reveal_keeps_the_clue_frame_hidden) {
  Start(0);
  record.hintsState->numCluesPurchased = 1;
  Bus::Command<IRevealExtraClue>();
  Frames(60);
  Bus::Command<IHideClues, bool>(true);
  EXPECT_FALSE(panel->IsRevealing()) << "hiding ends the reveal";
  // Four more seconds, five in all, carry the test past the 3.8 s at which a reveal still running
  // would have put the frame back.
  Frames(4 * 60);
  EXPECT_FALSE(panel->decor.Get()->IsVisible()) << "mended: the frame came back at the reveal's end";
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_TRUE(panel->contentText.Get()->gameObject()->activeSelf()) << "the plain texts are back for the next showing";
}

TEST_F(Clues, SwipeOnAPuzzleWithoutCluesNeitherPagesNorDivides) {
  // Emptied after the HUD is loaded but before Init. With zero pages a wrap by remainder would
  // divide by zero, so paging must stop before it: the index stays 0 and no shift sound plays.
  puzzle.clues.clear();
  puzzle.hintClues.clear();
  EXPECT_FALSE(panel->GetComponent<ClueUISwipeController>()->enabled()) << "the swipe starts disabled";
  Start(0);
  EXPECT_TRUE(Logged("current puzzle doesn't posses any clues"));
  EXPECT_NO_FATAL_FAILURE(panel->NextClue());
  EXPECT_NO_FATAL_FAILURE(panel->PreviousClue());
  EXPECT_NO_FATAL_FAILURE(panel->ShowHide());
  EXPECT_EQ(panel->CurrentClueIndex(), 0);
  EXPECT_EQ(Played("Rainstick Shift"), 0u);
}

TEST_F(Clues, SecondRevealDuringARevealLeavesThePageButtonsWorking) {
  Start(0);
  record.hintsState->numCluesPurchased = 1;
  Bus::Command<IRevealExtraClue>();
  // Half a second in, the page buttons are already off. If the second reveal took that for the
  // state to restore, they would stay off for good.
  Frames(30);
  record.hintsState->numCluesPurchased = 2;
  Bus::Command<IRevealExtraClue>();
  Frames(5 * 60);
  EXPECT_FALSE(panel->IsRevealing());
  EXPECT_TRUE(panel->nextClueButton.Get()->IsInteractable());
  EXPECT_TRUE(panel->previousClueButton.Get()->IsInteractable());
  EXPECT_EQ(Index(), "Clue 5 of 5");
}

}  // namespace
