// Puzzle 5-2's script on a small board: numbers, selection, marks and their save, the win, a restore
// from the save, and the mended cases of sets and saves that do not match.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/EnvironmentHintIndicator.h"
#include "hints/GuardNumberHintTarget.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/SceneLoader.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/SaveJsonReader.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardFlagCalloutController.h"
#include "puzzle/levels/GuardFlagKeys.h"
#include "puzzle/levels/GuardFlagSet.h"
#include "puzzle/levels/GuardNumber.h"
#include "puzzle/levels/Puzzle5_2Controller.h"
#include "support/BootFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;
using Bus = GrandCentralDispatch;

// Runs the puzzle script on a small board template and checks it through flags, numbers, bus
// commands and the active save. A test brings the board up with StartFresh or Resume, changes
// marks, and lets frames pass for the delayed win. The win arrives as a broadcast that the
// constructor's listener counts in solved. Marks live in two places, on the flags and in the save
// record, and some tests change one without the other.
class Puzzle5_2Test : public Testing::BootFixture {
 protected:
  Puzzle5_2Test() {
    config = Config();
    config->productivitySettings.skipSplashScreen = false;  // no engine starts, so nothing unloads the board
    Boot(config, false);
    Host::InstantiateTemplate("Templates/Levels/Guard Callout");
    board = Host::InstantiateTemplate("Templates/Levels/Guard Board");
    script = board->GetComponentInChildren<Puzzle5_2Controller>();
    Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>(Host::Delegate<void()>([this] { ++solved; }, this));
    // Lines logged during start-up are dropped, so the log checks see what the test itself caused.
    Host::Log::ClearCaptured();
  }

  GuardFlag* Flag(const char* name) { return Named<GuardFlag>(name); }
  GuardNumber* Number(const char* name) { return Named<GuardNumber>(name); }
  template <class T>
  T* Named(const char* name) {
    // The true also takes in inactive objects, which is how the switched-off Alternate set can be
    // found. With no match the result is null, and the callers that use it directly need the name
    // to exist.
    for (T* t : board->GetComponentsInChildren<T>(true))
      if (t->gameObject()->name == name) return t;
    return nullptr;
  }
  StoryPuzzleState& Record() {
    auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
    return *save->storyState->puzzleState;
  }
  void StartFresh() {
    script->InitializeScene();
    script->InitializeCommonPuzzleState();
    script->InitializePuzzleNormally();
    script->PrepareForPuzzleWorkingPhase();
  }
  // Shares its first two steps with StartFresh; the last two take the working path, which brings
  // the marks back from the save.
  void Resume() {
    script->InitializeScene();
    script->InitializeCommonPuzzleState();
    script->InitializePuzzleWorking();
    script->StartPuzzleWorking();
  }
  void MarkAllRight(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      GuardFlag* f = Flag(name);
      // SetFlagState goes through the normal marking path, so each changed mark counts as a move
      // and is followed by a win test.
      f->SetFlagState(f->hasGuard ? GuardFlagState::Guard : GuardFlagState::Clear);
    }
  }

  std::shared_ptr<UI::PrequelGameConfig> config;
  Host::GameObject* board = nullptr;
  Puzzle5_2Controller* script = nullptr;
  int solved = 0;
};

TEST_F(Puzzle5_2Test, NumbersCountTheGuardsOfTheirBlockOnTheBoard) {
  StartFresh();
  // The block is the 3 by 3 cells around the position, cut off at the board's rim: 2 by 2 is 4 at
  // a corner, 2 by 3 is 6 at an edge.
  EXPECT_EQ(script->Area({3, 0}).size(), 4u) << "a corner";
  EXPECT_EQ(script->Area({2, 0}).size(), 6u) << "an edge";
  EXPECT_EQ(script->Area({1, 1}).size(), 9u);
  struct Case {
    const char* number;
    int count;
  };
  for (const Case c : {Case{"Corner", 1}, Case{"Edge", 1}, Case{"Middle", 1}, Case{"OnFlag", 2}, Case{"Empty Corner", 0}})
    EXPECT_EQ(Number(c.number)->NumGuardsNearby(), c.count) << c.number;
  EXPECT_TRUE(board->transform().children()[1]->gameObject()->activeSelf()) << "the primary set plays";
  // A missing Alternate set yields true here, so the check fails instead of reading through null.
  EXPECT_FALSE(Named<GuardFlagSet>("Alternate") ? Named<GuardFlagSet>("Alternate")->gameObject()->activeSelf() : true);
}

TEST_F(Puzzle5_2Test, EveryNumberCarriesOneHintTargetWhoseMarkerOpensTheHintWindow) {
  StartFresh();
  std::vector<CustomEnvironmentHintTarget*> targets = script->GetCustomEnvironmentHintTargets();
  const auto numbers = script->PlayingSet()->GuardNumbers();
  ASSERT_EQ(targets.size(), numbers.size()) << "one per number, off the board too";
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(targets[i]->gameObject(), numbers[i]->gameObject());
  // A second set-up (a replay of the scene's start) keeps one target per number.
  StartFresh();
  for (GuardNumber* number : numbers)
    EXPECT_EQ(number->gameObject()->GetComponents<Hints::GuardNumberHintTarget>().size(), 1u) << number->gameObject()->name;

  Host::GameObject* markerObject = world->CreateObject("Marker");
  markerObject->AddComponent<Host::Image>();
  markerObject->AddComponent<Host::UIButton>();
  auto* marker = markerObject->AddComponent<Hints::EnvironmentHintIndicator>();
  script->InitializeEnvironmentHint(marker, targets[0]);
  EXPECT_EQ(marker->Target.Get(), targets[0]);
  marker->Clicked();  // no window in this scene: nothing happens
  int opened = 0;
  Bus::RegisterCommand<Hints::IShowHintPurchaseWindow>(Host::Delegate<void()>([&] { ++opened; }, this));
  marker->Clicked();
  EXPECT_EQ(opened, 1);
  // The delegate holds a reference to the local counter, so the command is dropped before the
  // counter goes out of scope.
  Bus::DeregisterCommand<Hints::IShowHintPurchaseWindow>();
}

TEST_F(Puzzle5_2Test, TapsMoveTheSelectionBetweenFlagsAndNumbers) {
  StartFresh();
  auto* callout = InstancesTracker<GuardFlagCalloutController>::Instances().at(0);
  Bus::Command<ISelectGuardFlag, GuardFlag*>(Flag("A"));
  EXPECT_EQ(script->SelectedFlag(), Flag("A"));
  EXPECT_TRUE(callout->IsCalloutShown());
  Bus::Command<ISelectGuardFlag, GuardFlag*>(Flag("A"));
  EXPECT_EQ(script->SelectedFlag(), nullptr) << "a second tap deselects";
  EXPECT_FALSE(callout->IsCalloutShown());
  Bus::Command<ISelectGuardFlag, GuardFlag*>(Flag("B"));
  Bus::Command<ISelectGuardNumber, GuardNumber*>(Number("Middle"));
  EXPECT_EQ(script->SelectedFlag(), nullptr) << "a number tap deselects the flag first";
  EXPECT_EQ(script->SelectedNumber(), Number("Middle"));
  EXPECT_TRUE(script->TryDeselectSelection());
  EXPECT_EQ(script->SelectedNumber(), nullptr);
  Bus::Command<IDeselectGuardFlag>();
  EXPECT_TRUE(Host::Log::Contains("Attempted to deselect the selected guard flag when there is no selected guard flag."));
}

TEST_F(Puzzle5_2Test, TheLastRightMarkStopsTapsAtOnceAndSolvesOneSecondLater) {
  StartFresh();
  EXPECT_TRUE(Flag("A")->IsTapEnabled());
  MarkAllRight({"A", "B", "C"});
  EXPECT_EQ(Record().stats->numPositionMoves, 3);
  EXPECT_EQ(Record().puzzle5_2State->guardFlagStates.at(1).flagState, GuardFlagState::Clear);
  EXPECT_TRUE(Flag("A")->IsTapEnabled()) << "one flag still wrong";
  // The wrong mark and then the right one are two changes: 3 + 2 = 5 moves, and the second
  // completes the board.
  Flag("D")->SetFlagState(GuardFlagState::Clear);
  Flag("D")->SetFlagState(GuardFlagState::Guard);
  EXPECT_EQ(Record().stats->numPositionMoves, 5);
  EXPECT_FALSE(Flag("A")->IsTapEnabled());
  EXPECT_FALSE(Number("Middle")->IsTapEnabled());
  // 55 frames fall short of the one second delay and 65 pass it, which brackets the moment of the
  // win.
  Frames(55);
  EXPECT_EQ(solved, 0);
  Frames(10);
  EXPECT_EQ(solved, 1);
  Flag("D")->SetFlagState(GuardFlagState::Guard);
  EXPECT_EQ(Record().stats->numPositionMoves, 5) << "a mark equal to the saved one saves nothing";
  Frames(70);
  EXPECT_EQ(solved, 2) << "but it runs the win test again";
}

TEST_F(Puzzle5_2Test, ARestoredRightBoardSolvesHalfASecondPlusOneAfterWorkingStarts) {
  StartFresh();
  MarkAllRight({"A", "B", "C", "D"});
  // Lets the first win arrive before the counter is zeroed, so it cannot be taken for the win
  // after the restore.
  Frames(70);
  solved = 0;
  // Clears the flags but leaves the save alone, so the right marks can only come back through
  // Resume.
  for (GuardFlag* f : Named<GuardFlagSet>("Primary")->GuardFlags()) f->SetFlagStateWithoutBroadcast(GuardFlagState::Neutral);
  Resume();
  EXPECT_EQ(Flag("C")->FlagState(), GuardFlagState::Guard) << "marks come back from the save";
  // 0.5 s plus 1 s is 90 frames: at 85 nothing is solved yet, at 95 it is.
  Frames(85);
  EXPECT_EQ(solved, 0);
  Frames(10);
  EXPECT_EQ(solved, 1);
}

TEST_F(Puzzle5_2Test, save_from_the_other_solution_set_resumes_and_counts_the_next_mark) {
  StartFresh();
  Flag("A")->SetFlagState(GuardFlagState::Guard);
  const int moves = Record().stats->numPositionMoves;
  // The script picks its set from this shared configuration when it is set up again, while the
  // save still holds the mark made on the primary set.
  config->commonSettings.enableAlternateSolutions = true;
  Resume();
  EXPECT_EQ(script->PlayingSet(), Named<GuardFlagSet>("Alternate"));
  Flag("E")->SetFlagState(GuardFlagState::Guard);
  EXPECT_EQ(Record().stats->numPositionMoves, moves + 1);
  const auto& entries = Record().puzzle5_2State->guardFlagStates;
  EXPECT_EQ(entries.back().pos, (Logic::Iso::Puzzle::CellLocation{2, 2}));
  EXPECT_EQ(entries.back().flagState, GuardFlagState::Guard);
}

TEST_F(Puzzle5_2Test, saved_mark_outside_the_enum_resumes_as_neutral_with_an_error) {
  Puzzle5_2State state;
  SaveJsonReader::Read(nlohmann::json::parse(R"({"guardFlagStates": [{"pos": {"x": 0, "y": 0}, "flagState": 7}]})"), state,
                       "puzzle5_2State");
  // The entry stays in the list; its 7 matches no flag state and is read as Neutral.
  ASSERT_EQ(state.guardFlagStates.size(), 1u);
  EXPECT_EQ(state.guardFlagStates[0].flagState, GuardFlagState::Neutral);
  EXPECT_FALSE(Host::Log::Captured().empty());
  *Record().puzzle5_2State = state;
  Resume();
  EXPECT_EQ(Flag("A")->FlagState(), GuardFlagState::Neutral);
}

TEST_F(Puzzle5_2Test, set_without_flags_never_wins) {
  script->primaryGuardFlagSet = Host::Handle<GuardFlagSet>(Named<GuardFlagSet>("Empty Set"));
  Resume();
  // With no flags, a test that every flag is right would hold at once, so the empty set has to be
  // ruled out separately.
  EXPECT_TRUE(Host::Log::Contains("The playing guard flag set has no guard flags; puzzle 5-2 cannot be won."));
  // Longer than the 90 frames a restored right board takes to solve.
  Frames(120);
  EXPECT_EQ(solved, 0);
}

}  // namespace
