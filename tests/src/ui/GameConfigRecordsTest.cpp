// The game's configuration records: their defaults, reading from JSON, and the bundled asset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "puzzle/PuzzleStoryElement.h"
#include "story/Storyline.h"
#include "support/WorldFixture.h"
#include "ui/config/PrequelGameConfig.h"

namespace {

using namespace Velmora;
using namespace Velmora::UI;

// The expected values are literals, so a changed default in any of these records fails here even
// when the code that uses it still compiles.
TEST(GameConfigRecords, FreshRecordsHoldTheirDefaults) {
  const PuzzleUIConfigs ui;
  // The ten flags are gathered in one list, so a single comparison covers them and a failure
  // prints the whole pattern. The order here must match the expected list below: places 4 to 7,
  // counted from 0, are reset, items, non-essentials and zoom, the four that start out true.
  const std::vector<bool> buttons = {ui.mainMenuButtonEnabled,  ui.settingsButtonEnabled,      ui.showHideButtonEnabled,
                                     ui.hintButtonEnabled,      ui.resetButtonEnabled,         ui.itemsButtonEnabled,
                                     ui.nonEssentialsButtonEnabled, ui.zoomButtonEnabled,      ui.puzzleDescriptionEnabled,
                                     ui.useTravelLoadingScene};
  EXPECT_EQ(buttons, (std::vector<bool>{false, false, false, false, true, true, true, true, false, false}))
      << "exactly reset, items, non-essentials and zoom";
  const GameFlowConfigs flow;
  EXPECT_EQ(flow.mainMenuSceneName, "Main Menu");
  EXPECT_EQ(flow.unlocksSceneName, "Unlocks");
  EXPECT_EQ(flow.factsSceneName, "Tolvenn Fact");
  EXPECT_TRUE(flow.unlockAchievements);
  EXPECT_FALSE(flow.loadDirectlyIntoPuzzle);
  const PuzzleConfigs puzzle;
  EXPECT_EQ(puzzle.puzzleProgression, PuzzleProgression::Continue);
  EXPECT_TRUE(puzzle.enableDialogues);
  EXPECT_EQ(TutorialConfigs().initialDialogueEntryId, -1);
  EXPECT_EQ(TutorialConfigs().part2InitialDialogueEntryId, -1);
  EXPECT_TRUE(HintItemDef().enabled);
  // Pins the enumerator's number as well as its name; adding one ahead of it would shift the value
  // and fail here.
  EXPECT_EQ(static_cast<int>(UnlockType::EndTrafficking), 3);
  EXPECT_STREQ(ToText(CutsceneProgression::Unlocks), "Unlocks");
}

TEST(GameConfigRecords, JsonFillsWhatItNamesAndRejectsUnknownNames) {
  PrequelGameConfig config;
  // Reads into an existing record, so fields the JSON leaves out keep what the record already
  // held. Enums come both ways here: by name, as "Replay", and by number, as the 1 for
  // cutsceneProgression, which the check below expects to be Unlocks.
  from_json(nlohmann::json::parse(R"({
    "commonSettings": { "gameService": "DUM" },
    "puzzleConfigs": { "puzzleProgression": "Replay" },
    "cutsceneConfigs": { "cutsceneProgression": 1 },
    "gameFlowConfigs": { "awarenessItems": [ { "nameID": "a", "tabToReturnTo": "Tolvenns" } ] },
    "mainMenuItems": [ { "startingStoryElement": "Puzzle 1.1" } ] })"),
            config);
  EXPECT_EQ(config.commonSettings.gameService, GameServiceId::DUM);
  EXPECT_EQ(config.puzzleConfigs.puzzleProgression, PuzzleProgression::Replay);
  EXPECT_TRUE(config.puzzleConfigs.enableDialogues) << "missing fields keep their defaults";
  EXPECT_EQ(config.cutsceneConfigs.cutsceneProgression, CutsceneProgression::Unlocks);
  // Stops the test unless exactly one item was read, because the next line indexes element 0
  // without a bounds check.
  ASSERT_EQ(config.gameFlowConfigs.awarenessItems.size(), 1u);
  EXPECT_EQ(config.gameFlowConfigs.awarenessItems[0].tabToReturnTo, UnlockType::Tolvenns);
  EXPECT_EQ(config.mainMenuItems.at(0).startingStoryElement, "Puzzle 1.1");
  // A name that matches no enumerator must throw rather than fall back to a default. The record is
  // reused and already holds Replay; its state after the throw is not checked.
  EXPECT_THROW(from_json(nlohmann::json::parse(R"({"puzzleConfigs": {"puzzleProgression": "Again"}})"), config),
               std::invalid_argument);
}

class BundledConfig : public Testing::WorldFixture {};

TEST_F(BundledConfig, LoadsCleanlyWithDeveloperFriendlySettingsAndAStorylineThatLoads) {
  auto config = Host::Resources::Load<PrequelGameConfig>("Config/PrequelGameConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->productivitySettings.skipSplashScreen) << "headless runs have no splash video";
  EXPECT_LT(config->productivitySettings.loadingWaitTimeOverride, 0);
  EXPECT_FALSE(config->mainMenuItems.empty()) << "the main menu needs item 0";
  // The configuration holds the storyline as a resource path, so this load fails if the path in
  // the asset no longer matches a bundled storyline.
  auto storyline = Host::Resources::Load<Story::Storyline>(config->gameFlowConfigs.storyline);
  ASSERT_NE(storyline, nullptr);
  // Compares pointers, not contents: loading one asset twice must give the same object, so
  // equality also shows which storyline the configuration names.
  EXPECT_EQ(storyline, Host::Resources::Load<Story::Storyline>("Story/PrequelStoryline"));
  for (const auto& chapter : storyline->chapters) EXPECT_FALSE(chapter->storyElements.empty()) << chapter->nameId;
  // The cast gives null when the opening story element is of another type, which the next line
  // turns into a failure before puzzleData is read.
  const auto* first = dynamic_cast<const Puzzle::PuzzleStoryElement*>(storyline->chapters.at(0)->storyElements.at(0).get());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->puzzleData, nullptr) << "the first puzzle names its board asset";
  // Comes after the loads above, so a warning or error logged while reading either asset fails the
  // test.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u);

  // As is called through the base type, as code holding only a GameConfig would do. It must give
  // back the same object when the real type matches and null for a sibling type such as
  // OtherConfig.
  const GameConfig& base = *config;
  EXPECT_EQ(base.As<PrequelGameConfig>(), config.get());
  class OtherConfig : public GameConfig {};
  const OtherConfig other;
  EXPECT_EQ(static_cast<const GameConfig&>(other).As<PrequelGameConfig>(), nullptr);
}

}  // namespace
