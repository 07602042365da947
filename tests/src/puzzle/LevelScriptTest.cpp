// The level scripts of puzzles 2-1 and 3-1, built from the game's own level templates: their custom
// actions, the actors' taps per phase, the scent-source set, the unnecessary-piece mark and the one
// rating request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "board/BoardKeys.h"
#include "board/grid/BoardSettings.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayerAction.h"
#include "board/play/PuzzleAsset.h"
#include "dialogue/PuzzleActor.h"
#include "framework/InstancesTracker.h"
#include "host/render/Outline.h"
#include "host/scenes/SceneLoader.h"
#include "host/resources/Resources.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/levels/IScentSource.h"
#include "puzzle/levels/Puzzle2_1Controller.h"
#include "puzzle/levels/Puzzle3_1Controller.h"
#include "puzzle/levels/Puzzle3_1InstructionAnimation.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "src/puzzle/LevelFixture.h"

namespace {

using namespace Velmora::Puzzle;
using Velmora::FlowState;
using Velmora::PlayerAction;
using Velmora::Custom::DialogueSystem::CustomSequenceActionRegistrar;
using Velmora::Logic::Iso::IsoPolyomino;

// Builds the real level templates in a test world and drives them by the routes the game uses:
// named sequence actions fetched from the registrar, and broadcasts and requests on the bus.
// Level() must run first in a test, because it fills the shared level pointer that Actor() and
// Find() read. The tests then let frames pass and look at the outcome in the level's objects, the
// save and the captured log. Board pieces are bare objects told apart by name, and the board
// settings are one member that a test can change while the level is running.
class LevelScriptTest : public Testing::LevelFixture {
 protected:
  LevelScriptTest() {
    // The answer is a pointer to the fixture's own board member, so a test that changes a field
    // there changes what the next request reads, without registering again.
    Bus::RegisterRequest<Velmora::Logic::Iso::IBoardSettings, Velmora::Logic::Iso::BoardSettings*>(
        Host::Delegate<Velmora::Logic::Iso::BoardSettings*()>([this] { return &board; }));
  }
  // Returns null when the template or the component is absent, so callers that use the result
  // assert on it first. EXPECT is used here because ASSERT needs a function that returns void.
  template <class T>
  T* Level(const std::string& name) {
    // Each call overwrites the pointer without destroying the level before it; a test that builds
    // two levels has to destroy the first one itself.
    level = Host::InstantiateTemplate("Templates/Levels/" + name);
    EXPECT_NE(level, nullptr);
    return level ? level->GetComponentInChildren<T>() : nullptr;
  }
  // Needs a level built by Level(). A name that no actor carries gives null, which the tests'
  // direct calls on the result would dereference.
  Velmora::Dialogue::PuzzleActor* Actor(const std::string& name) const {
    for (auto* actor : level->GetComponentsInChildren<Velmora::Dialogue::PuzzleActor>())
      if (actor->actorName == name) return actor;
    return nullptr;
  }
  // The path starts below the level's root, as in "Examples/Cage". The null check on the transform
  // keeps an unknown path from being dereferenced.
  Host::GameObject* Find(const std::string& path) const {
    Host::Transform* found = level->transform().Find(path);
    return found ? found->gameObject() : nullptr;
  }
  // The flags go to the action's bool parameters by position: {false} sets parameter 0 to false,
  // and an empty list leaves the parameters as they are. A failed ASSERT leaves just this helper,
  // and the calling test runs on.
  static void Fire(const std::string& action, std::vector<bool> flags = {}) {
    auto* inst = CustomSequenceActionRegistrar::Instance()->GetActionInstance(action);
    ASSERT_NE(inst, nullptr) << action;
    for (std::size_t i = 0; i < flags.size(); ++i) inst->SetBoolParameter(static_cast<int>(i), flags[i]);
    inst->Perform();
  }
  static void Initialize(Velmora::Puzzle::PuzzleLoadMode mode, FlowState state) {
    Bus::Broadcast<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(mode, state);
  }
  // The piece gets a name and nothing else, no cells and no grid, which is enough for tests in
  // which the names decide.
  IsoPolyomino* Piece(const std::string& name) { return world->CreateObject(name)->AddComponent<IsoPolyomino>(); }
  void Performed(PlayerAction action, IsoPolyomino* piece) {
    Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(action, piece);
  }
  bool Unnecessary() const { return Save()->storyState->puzzleState->unnecessaryPiecePlaced; }

  // Shared with the delegate registered in the constructor, which hands out its address.
  Velmora::Logic::Iso::BoardSettings board;
  Host::GameObject* level = nullptr;
};

// --- Puzzle 2-1.

TEST_F(LevelScriptTest, GameboardHighlightOffOnAnUnoutlinedBoardDoesNothing) {
  // Called for its side effect of filling the level pointer; the script itself isn't needed here.
  Level<Puzzle2_1Controller>("Puzzle 2.1 Level");
  Host::GameObject* gameboard = Find("Examples/Game Board");
  ASSERT_NE(gameboard, nullptr);
  // Switching off comes first, while the board has no outline yet. The action must neither add a
  // component just to disable it nor log an error.
  Fire("highlight-example-gameboard", {false});
  EXPECT_EQ(gameboard->GetComponent<Host::Outline>(), nullptr);
  // The search text lacks its first letter so that "Error" and "error" both match.
  EXPECT_TRUE(Host::Log::Captured().empty() || !Testing::LogMentions("rror"));
  Fire("highlight-example-gameboard", {true});
  ASSERT_NE(gameboard->GetComponent<Host::Outline>(), nullptr);
  EXPECT_TRUE(gameboard->GetComponent<Host::Outline>()->enabled());
  // After it has been switched on once, the outline component stays on the object and is merely
  // disabled, so this check reads enabled() where the first one looked for null.
  Fire("highlight-example-gameboard", {false});
  EXPECT_FALSE(gameboard->GetComponent<Host::Outline>()->enabled());
}

TEST_F(LevelScriptTest, PalletFadesAndOutlinesFollowTheIntroduction) {
  auto* script = Level<Puzzle2_1Controller>("Puzzle 2.1 Level");
  ASSERT_NE(script, nullptr);
  // The names are checked up front, so a renamed action shows up by its name here rather than as a
  // failed step further down.
  for (const char* name : {"fade-in-example-pallet", "fade-out-example-pallet", "highlight-example-contraband",
                           "unhighlight-example-contraband", "highlight-example-cage", "unhighlight-example-cage",
                           "highlight-example-gameboard"})
    EXPECT_TRUE(CustomSequenceActionRegistrar::Instance()->IsRegistered(name)) << name;
  Fire("fade-in-example-pallet");
  // One second is enough for the fade to end, so the planks can be compared with exactly 1.
  Seconds(1);
  for (auto& plank : script->examplePiece) EXPECT_FLOAT_EQ(plank->color.a, 1);
  Fire("highlight-example-cage");
  EXPECT_TRUE(Find("Examples/Cage")->GetComponent<Host::Outline>()->enabled());
  Fire("unhighlight-example-cage");
  EXPECT_FALSE(Find("Examples/Cage")->GetComponent<Host::Outline>()->enabled());
  // The registrar is reached through a single instance and doesn't belong to the level, so the
  // level has to take its actions out when it goes. The check follows one frame after the destroy.
  world->Destroy(level);
  Frame();
  EXPECT_FALSE(CustomSequenceActionRegistrar::Instance()->IsRegistered("fade-in-example-pallet"));
}

TEST_F(LevelScriptTest, CorlinsTapIsOffBeforeTheWorkingPhaseAlsoOnAResume) {
  struct Case {
    PuzzleLoadMode mode;
    FlowState state;
    bool tappable;
  };
  // Each row gives the load mode, the flow state and whether the tap should then be on. The two
  // states before the working phase expect it off, whether the start is normal or from a save.
  const Case cases[] = {{PuzzleLoadMode::Normal, FlowState::Initial, false},
                        {PuzzleLoadMode::FromSave, FlowState::PrePuzzleDialogue, false},
                        {PuzzleLoadMode::FromSave, FlowState::PuzzleWorking, true}};
  Level<Puzzle2_1Controller>("Puzzle 2.1 Level");
  for (const Case& c : cases) {
    // The tap is first set to the opposite of what is expected, so the check can't pass by
    // leftover state. For PuzzleWorking it is switched off here, and the initialization has to
    // switch it on.
    Actor("Corlin")->EnableTap(!c.tappable);
    Initialize(c.mode, c.state);
    EXPECT_EQ(Actor("Corlin")->IsTapEnabled(), c.tappable) << ToText(c.state);
  }
  // After the win nothing touches the taps again.
  Actor("Corlin")->EnableTap(true);
  Initialize(PuzzleLoadMode::FromSave, FlowState::PostPuzzleDialogue);
  EXPECT_TRUE(Actor("Corlin")->IsTapEnabled());
}

// --- Puzzle 3-1.

TEST_F(LevelScriptTest, AlternateSettingMatchesOnlyTheAlternateSources) {
  for (bool alternate : {false, true}) {
    SCOPED_TRACE(alternate ? "alternate" : "primary");
    // Set before the level is built, because the checks right after the build expect the choice
    // between the two sets to have been made.
    config.commonSettings.enableAlternateSolutions = alternate;
    auto* script = Level<Puzzle3_1Controller>("Puzzle 3.1 Level");
    ASSERT_NE(script, nullptr);
    const ScentSourceSet& used = alternate ? script->altScentSourceSet : script->primaryScentSourceSet;
    const ScentSourceSet& unused = alternate ? script->primaryScentSourceSet : script->altScentSourceSet;
    EXPECT_EQ(script->ActiveScentSourceSet(), &used);
    EXPECT_TRUE(used.root->activeSelf());
    EXPECT_FALSE(unused.root->activeSelf());
    // The tracker counts the live sources across the whole program, so a size of 2 shows two
    // things: the unused set's sources aren't counted, and none are left over from the round
    // before.
    const auto& live = Velmora::InstancesTracker<IScentSource>::Instances();
    ASSERT_EQ(live.size(), 2u);
    for (IScentSource* source : live) EXPECT_TRUE(source->Sprite()->transform().IsChildOf(&used.root->transform()));
    // Hidden until the working phase, then faded in.
    EXPECT_FLOAT_EQ(used.standSources.at(0)->color.a, 0);
    script->PrepareForPuzzleWorkingPhase();
    Seconds(1);
    EXPECT_FLOAT_EQ(used.standSources.at(0)->color.a, 1);
    EXPECT_FLOAT_EQ(used.leanSources.at(0)->color.a, 1);
    // Without this, the second round would find the first level's sources still in the tracker and
    // its count of 2 would fail.
    world->Destroy(level);
    Frame();
  }
}

// 3.1's clues name a "fish stall" and a "midden", but no source on the board said which was which:
// each fixed source carries its name in the world, one the clues use, shown only while its sprite is.
TEST_F(LevelScriptTest, ScentSourcesCarryTheNamesTheCluesUseAndShowWithTheirSprites) {
  auto element = Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/Puzzle 3.1");
  ASSERT_NE(element, nullptr);
  std::string clues;
  // The line break after each clue keeps a name from matching across the end of one clue and the
  // start of the next.
  for (const auto& clue : element->clues) clues += clue.text + "\n";
  // Lower case on both sides makes the later search ignore case. The lambda takes an unsigned char
  // because std::tolower is undefined for negative values, which a plain char can hold.
  std::transform(clues.begin(), clues.end(), clues.begin(), [](unsigned char c) { return std::tolower(c); });
  auto* script = Level<Puzzle3_1Controller>("Puzzle 3.1 Level");
  ASSERT_NE(script, nullptr);
  Frame();
  const auto& live = Velmora::InstancesTracker<IScentSource>::Instances();
  ASSERT_EQ(live.size(), 2u);
  // Looks for the label below the sprite's own object, which ties each name to its source.
  const auto labelOf = [](IScentSource* source) -> Host::TextMesh* {
    return source->Sprite()->gameObject()->GetComponentInChildren<Host::TextMesh>();
  };
  for (IScentSource* source : live) {
    Host::TextMesh* label = labelOf(source);
    ASSERT_NE(label, nullptr) << source->Sprite()->gameObject()->name;
    std::string name = label->text;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The whole label has to occur in the clues as one run of text; sharing single words with them
    // isn't enough.
    EXPECT_NE(clues.find(name), std::string::npos) << "the clues say \"" << name << "\"";
    EXPECT_FLOAT_EQ(label->color.a, 0) << "hidden with its source before the working phase";
  }
  script->PrepareForPuzzleWorkingPhase();
  Seconds(1);
  for (IScentSource* source : live) EXPECT_FLOAT_EQ(labelOf(source)->color.a, 1);
}

TEST_F(LevelScriptTest, DecoyPlacedByThePlayerCostsTheAchievementForGood) {
  auto asset = std::make_shared<Velmora::Logic::Iso::Puzzle::PuzzleAsset>();
  // Fills in the name alone, since the mark is decided by comparing a placed piece's name with the
  // names in the solve conditions.
  const auto condition = [](const char* name) {
    Velmora::Logic::Iso::Puzzle::SolveCondition c;
    c.name = name;
    return c;
  };
  // The primary solution names the basket, the alternate one the basket and the crate. The crate
  // is therefore a decoy or a needed piece depending on the setting, while the rope coil is a
  // decoy under both.
  asset->solveConditions.push_back(condition("Fish Basket"));
  asset->altSolveConditions.push_back(condition("Fish Basket"));
  asset->altSolveConditions.push_back(condition("Veg Crate"));
  // The data is in place before the level is built and before the first action is broadcast.
  puzzle.puzzleData = asset;
  Level<Puzzle3_1Controller>("Puzzle 3.1 Level");
  auto* basket = Piece("Fish Basket");
  auto* decoy = Piece("Rope Coil");
  auto* veg = Piece("Veg Crate");

  Performed(PlayerAction::Place, basket);
  EXPECT_FALSE(Unnecessary()) << "a piece the solution names never sets it, wherever it lands";
  // None of these actions marks the decoy. Among the actions tried in this test, Place and
  // PlaceAndSoftSelect are the ones that do.
  for (PlayerAction other : {PlayerAction::PlaceAndHardSelect, PlayerAction::HardSelect, PlayerAction::Rotate, PlayerAction::Stack}) {
    Performed(other, decoy);
    EXPECT_FALSE(Unnecessary()) << static_cast<int>(other);
  }
  // The alternate solution needs the crate: with alternate solutions on it is no decoy.
  board.enableAlternateSolutions = true;
  Performed(PlayerAction::PlaceAndSoftSelect, veg);
  EXPECT_FALSE(Unnecessary());
  // The same piece and the same action now give the other result, which shows that the setting is
  // read at each action and not once when the level is built.
  board.enableAlternateSolutions = false;
  Performed(PlayerAction::PlaceAndSoftSelect, veg);
  EXPECT_TRUE(Unnecessary());
  // Cleared by hand because the mark stays set once made; otherwise the last check would pass on
  // the crate's mark.
  Save()->storyState->puzzleState->unnecessaryPiecePlaced = false;
  Performed(PlayerAction::Place, decoy);
  // Taking the decoy off the board again doesn't clear the mark.
  Performed(PlayerAction::Remove, decoy);
  EXPECT_TRUE(Unnecessary());
}

TEST_F(LevelScriptTest, FirstWinScreenOfASaveAsksForOneRating) {
  Level<Puzzle3_1Controller>("Puzzle 3.1 Level");
  // The new save holds a count of 0. This first opening prompts, raises the count to 1 and saves,
  // each once.
  Bus::Broadcast<IOpenedWinScreen>();
  EXPECT_EQ(service->ratePrompts, 1);
  EXPECT_EQ(Save()->crossStoryState->numRateRequestsDelivered, 1);
  EXPECT_EQ(service->saves, 1);
  Bus::Broadcast<IOpenedWinScreen>();
  // The count is now 2, so together with the opening before it the test covers both 1 and 2:
  // either one keeps the prompt away, and neither writes the save.
  Save()->crossStoryState->numRateRequestsDelivered = 2;  // a later playthrough, after the menu's prompt
  Bus::Broadcast<IOpenedWinScreen>();
  EXPECT_EQ(service->ratePrompts, 1);
  EXPECT_EQ(service->saves, 1);
}

TEST_F(LevelScriptTest, ExampleTwoWaitsForItsMarksAndAFadeOutStopsALoop) {
  auto* script = Level<Puzzle3_1Controller>("Puzzle 3.1 Level");
  ASSERT_NE(script, nullptr);
  // Asked for before the marked objects have been faded in. The request isn't lost: the animation
  // starts by itself once they are visible.
  Fire("play-example-2-animation");
  Seconds(0.5f);
  EXPECT_FALSE(script->example2Fish->IsAnimating()) << "waits for the scent-marked objects";
  Fire("fade-in-example-2-scent-marked-objects");
  Seconds(2.1f);
  EXPECT_TRUE(script->example2Fish->IsAnimating());
  EXPECT_TRUE(Testing::LogMentions("Moving Example"));
  // Long enough for one full loop, which sets hasCompletedLoop and logs the finish.
  Seconds(4.5f);
  EXPECT_TRUE(script->example2Fish->hasCompletedLoop);
  EXPECT_TRUE(Testing::LogMentions("Finished Moving Example"));

  Fire("fade-in-example-1");
  Fire("play-example-1-animation");
  Seconds(0.5f);
  // The next two checks run with no frame in between, so stopping the loop and setting the opacity
  // must both happen within the action itself.
  Fire("fade-out-example-1");
  EXPECT_FALSE(script->example1Veggies->IsAnimating());
  EXPECT_FLOAT_EQ(script->example1Veggies->pieceSprites.at(0)->color.a, 1) << "a fade-out starts from full opacity";
  Seconds(1);
  EXPECT_FLOAT_EQ(script->example1Veggies->pieceSprites.at(0)->color.a, 0);
  // A loop cut short by the fade-out doesn't count as completed.
  EXPECT_FALSE(script->example1Veggies->hasCompletedLoop);
}

}  // namespace
