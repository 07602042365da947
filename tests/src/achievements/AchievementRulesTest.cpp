// Each achievement kind's rule on the save record as it stands, and the lower tiers unlocked as a side
// effect of asking a tiered one.
#include <gtest/gtest.h>

#include <functional>

#include "achievements/AchievementAchievement.h"
#include "achievements/NoHintsAchievement.h"
#include "achievements/NoRemovalsAchievement.h"
#include "achievements/NoTutorialMistakesAchievement.h"
#include "achievements/NoUnnecessaryPiecesAchievement.h"
#include "achievements/QuickLearnerAchievement.h"
#include "achievements/SingleSessionAchievement.h"
#include "achievements/TieredAchievement.h"
#include "achievements/TieredSpeedAchievement.h"
#include "host/core/Log.h"
#include "src/achievements/AchievementsFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Achievements;

// Puts the active save record into a chosen state and asks an achievement whether its requirements
// are met. The plain kinds read the record directly. Tiered kinds, when met, also send their lower
// tiers to the handler to be unlocked without a banner, so asking them changes the record. The
// kind with prerequisites asks the handler for their saved statuses. Tests that ask several times
// therefore replace the record or count on what earlier calls left in it.
class AchievementRulesTest : public Testing::AchievementsFixture {};

TEST_F(AchievementRulesTest, RulesReadTheActiveRecord) {
  struct Case {
    const char* label;
    std::shared_ptr<Achievement> achievement;
    std::function<void(TolvennsPuzzleGameSave&)> change;  // applied to a fresh record
    bool expected;
  };
  // Returns a reference into the given record, so a row's change lands in the save itself and not
  // in a copy.
  auto puzzle = [](TolvennsPuzzleGameSave& s) -> StoryPuzzleState& { return *s.storyState->puzzleState; };
  // Rows worth noting: a clue count of -1 still passes, so only counts above 0 are held against
  // the player; a null hint record counts as no hints used; the quick learner fails on a tutorial
  // hint as well as on a puzzle clue; and a single session means exactly 1, which a fresh record
  // already has, so both 0 and 2 fail.
  const Case cases[] = {
      {"base, fresh", Make<Achievement>("a"), [](auto&) {}, true},
      {"no hints, fresh", Make<NoHintsAchievement>("a"), [](auto&) {}, true},
      {"no hints, completion", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->completionHintPurchased = true; }, false},
      {"no hints, one clue", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->numCluesPurchased = 1; }, false},
      {"no hints, clue count below 0", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->numCluesPurchased = -1; }, true},
      {"no hints, removed piece", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->removedPieceIds = {4}; }, false},
      {"no hints, text hint", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->textHintPieceIds = {4}; }, false},
      {"no hints, checked piece", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->verifiedIds = {4}; }, false},
      {"no hints, hint record left empty", Make<NoHintsAchievement>("a"), [&](auto& s) { puzzle(s).hintsState = nullptr; }, true},
      {"no removals, fresh", Make<NoRemovalsAchievement>("a"), [](auto&) {}, true},
      {"no removals, one", Make<NoRemovalsAchievement>("a"), [&](auto& s) { puzzle(s).stats->numRemovals = 1; }, false},
      {"no tutorial mistakes, fresh", Make<NoTutorialMistakesAchievement>("a"), [](auto&) {}, true},
      {"no tutorial mistakes, one", Make<NoTutorialMistakesAchievement>("a"), [&](auto& s) { puzzle(s).tutorialPuzzleState->madeMistakeInPart1 = true; }, false},
      {"no unnecessary pieces, fresh", Make<NoUnnecessaryPiecesAchievement>("a"), [](auto&) {}, true},
      {"no unnecessary pieces, one", Make<NoUnnecessaryPiecesAchievement>("a"), [&](auto& s) { puzzle(s).unnecessaryPiecePlaced = true; }, false},
      {"quick learner, fresh", Make<QuickLearnerAchievement>("a"), [](auto&) {}, true},
      {"quick learner, tutorial hint, clean puzzle", Make<QuickLearnerAchievement>("a"), [&](auto& s) { puzzle(s).tutorialPuzzleState->hintsUsedInPart1 = true; }, false},
      {"quick learner, puzzle clue", Make<QuickLearnerAchievement>("a"), [&](auto& s) { puzzle(s).hintsState->numCluesPurchased = 1; }, false},
      {"single session, 1", Make<SingleSessionAchievement>("a"), [](auto&) {}, true},
      {"single session, 0", Make<SingleSessionAchievement>("a"), [](auto& s) { s.storyState->numberOfPlaySessions = 0; }, false},
      {"single session, 2", Make<SingleSessionAchievement>("a"), [](auto& s) { s.storyState->numberOfPlaySessions = 2; }, false},
      {"achievement achievement, no prerequisites", Make<AchievementAchievement>("a"), [](auto&) {}, true},
  };
  for (const auto& c : cases) {
    // A fresh record per row keeps one row's change from deciding the next; it must be in place
    // before Save() is called for the change.
    manager->SlotGameSaves[SlotId{0}] = std::make_shared<TolvennsPuzzleGameSave>();
    c.change(*Save());
    EXPECT_EQ(c.achievement->RequirementsMet(), c.expected) << c.label;
  }
}

TEST_F(AchievementRulesTest, SecondSessionIsLogged) {
  Save()->storyState->numberOfPlaySessions = 2;
  EXPECT_FALSE(Make<SingleSessionAchievement>("a")->RequirementsMet());
  EXPECT_TRUE(Host::Log::Contains("Number of sessions == 2"));
}

TEST_F(AchievementRulesTest, NoSaveRecordMeansNotMet) {
  manager->SlotGameSaves[SlotId{0}] = nullptr;
  // A rule that needs the record answers false and logs it, where reading through the null record
  // would crash.
  EXPECT_FALSE(Make<NoHintsAchievement>("quiet")->RequirementsMet());
  EXPECT_TRUE(Host::Log::Contains("No active save record to judge the achievement quiet on."));
  // The base kind has no condition on the record, so it is met even without one.
  EXPECT_TRUE(Make<Achievement>("plain")->RequirementsMet());
}

TEST_F(AchievementRulesTest, TieredSpeedAtTheLimit) {
  struct Case {
    float seconds;
    bool met;
  };
  // The limit itself is too slow: 30 minutes are 1800 seconds, and the time has to be below that,
  // so 1800.0 fails and 1799.9 passes.
  for (const Case c : {Case{1800.0f, false}, Case{1799.9f, true}}) {
    // Record and banner list start empty in both rounds, so the entry count below belongs to this
    // round alone.
    manager->SlotGameSaves[SlotId{0}] = std::make_shared<TolvennsPuzzleGameSave>();
    banners.clear();
    auto lower = Make<NoRemovalsAchievement>("speed-60");
    auto speed = Make<TieredSpeedAchievement>("speed-30");
    speed->timeInMinutes = 30;
    speed->lowerTierAchievements = {lower};
    Save()->storyState->currentTotalPlayTimeInSeconds = c.seconds;
    EXPECT_EQ(speed->RequirementsMet(), c.met) << c.seconds << " s";
    // The lower tier follows the answer of the tiered one: met unlocks it, not met leaves it
    // Hidden.
    EXPECT_EQ(StatusOf(lower), c.met ? AchievementStatus::Unlocked : AchievementStatus::Hidden) << c.seconds << " s";
    EXPECT_EQ(StatusOf(speed), AchievementStatus::Hidden) << "asking never unlocks the tiered one itself";
    EXPECT_TRUE(banners.empty()) << "lower tiers unlock without a banner";
    EXPECT_EQ(States().size(), c.met ? 1u : 0u) << c.seconds << " s: an untouched lower tier gets no entry";
  }
}

TEST_F(AchievementRulesTest, TieredAlwaysUnlocksItsLowerTiersWithoutAskingThem) {
  auto failing = Make<NoRemovalsAchievement>("tier-b");
  // Three removals make the lower tier's own rule fail. It is unlocked all the same, because
  // reaching the higher tier is what counts.
  Puzzle().stats->numRemovals = 3;
  auto tiered = Make<TieredAchievement>("tier-a");
  tiered->lowerTierAchievements = {failing, Make("tier-c")};
  EXPECT_TRUE(tiered->RequirementsMet());
  EXPECT_EQ(StatusOf(failing), AchievementStatus::Unlocked);
  // One entry for each of the two lower tiers; the tiered achievement itself has none until it is
  // unlocked by command.
  EXPECT_EQ(States().size(), 2u);
  EXPECT_TRUE(banners.empty());

  auto empty = Make<TieredAchievement>("tier-none");
  EXPECT_TRUE(empty->RequirementsMet());
  // With no lower tiers there is nothing to unlock: the answer is still true and the record keeps
  // its two entries.
  EXPECT_EQ(States().size(), 2u);
}

TEST_F(AchievementRulesTest, PrerequisitesCountOnlyOnceUnlocked) {
  auto first = Make("first");
  auto second = Make("second");
  auto both = Make<AchievementAchievement>("both");
  both->prerequisiteAchievements = {first, second};
  // Both prerequisites are of the base kind, whose own rule is met at any time, yet the answer is
  // false: what counts is the saved status, not whether they could be unlocked.
  EXPECT_FALSE(both->RequirementsMet());
  Unlock({first});
  // One of two is not enough; the whole list has to be unlocked.
  EXPECT_FALSE(both->RequirementsMet());
  Unlock({second});
  EXPECT_TRUE(both->RequirementsMet());

  handler->gameObject()->SetActive(false);
  world->DestroyImmediate(handler->gameObject());
  // The record still holds both as unlocked, so the false comes from the absent handler, which is
  // the one asked for the statuses.
  EXPECT_FALSE(both->RequirementsMet()) << "without a handler nothing counts as unlocked";
  EXPECT_TRUE(Host::Log::Contains("No achievement handler to ask about the prerequisites of both."));
}

}  // namespace
