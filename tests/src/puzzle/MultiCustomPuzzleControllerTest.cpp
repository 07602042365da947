// A scene with two puzzles: which sub-controller is current, what reaches it, and the soft transition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/drawing/GridOverlayController.h"
#include "board/grid/FloorGrid.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "host/routines/RoutineRunner.h"
#include "puzzle/MultiCustomPuzzleController.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "support/WorldFixture.h"

namespace PuzzleTests {

// Loads a scene with two sub-controllers, labelled A and B, and checks which of them the master
// lets the engine's hooks reach, and in what order. Recording components write each hook into this
// one list as "label.hook", next to the master's own Begin and End, so a single comparison covers
// both order and receiver. The current puzzle follows from a static story name, which the
// fixture's engine binding turns into a story element. The list lives as long as the program, so
// it has to be cleared between runs.
std::vector<std::string> calls;

class RecordingSubController : public Velmora::Puzzle::SubCustomPuzzleController {
 public:
  // The base's fields are described first, then the label, which lets the scene's data tell the
  // two recorders apart.
  static void Describe(Host::ComponentSchema<RecordingSubController>& s) {
    DescribeSub(s);
    s.Field("label", &RecordingSubController::label);
  }
  std::string label;

  void InitializeScene() override { Note("InitializeScene"); }
  void Disable() override { Note("Disable"); }
  void InitializeCommonPuzzleState() override { Note("InitializeCommonPuzzleState"); }
  void InitializePuzzleNormally() override { Note("InitializePuzzleNormally"); }
  void InitializePuzzleWorking() override { Note("InitializePuzzleWorking"); }
  void InitializePuzzleWon() override { Note("InitializePuzzleWon"); }
  void InitializePostPuzzleDialogue() override { Note("InitializePostPuzzleDialogue"); }
  void StartPuzzleNormally() override { Note("StartPuzzleNormally"); }
  void StartPuzzleWorking() override { Note("StartPuzzleWorking"); }
  void StartPuzzleWon() override { Note("StartPuzzleWon"); }
  void StartPostPuzzleDialogue() override { Note("StartPostPuzzleDialogue"); }
  void PrepareForPuzzleWorkingPhase() override { Note("PrepareForPuzzleWorkingPhase"); }
  void OnPuzzleSolved() override { Note("OnPuzzleSolved"); }
  // Sets the flag so that a test can see the caller's own variable come back changed through the
  // master.
  void AutoSolve(bool& handled) override {
    handled = true;
    Note("AutoSolve");
  }

 private:
  void Note(const std::string& hook) { calls.push_back(label + "." + hook); }
};

class RecordingMasterController : public Velmora::Puzzle::MultiCustomPuzzleController {
 public:
  static void Describe(Host::ComponentSchema<RecordingMasterController>& s) { DescribeMulti(s); }
  // Begin is noted before the first yield and the story changes after it. Right after the start
  // the master is therefore still on the old puzzle, and it finds the next one once the routine
  // has been resumed.
  Host::Routine BeginSoftTransition(const Velmora::Logic::Iso::Puzzle::PuzzleAsset*) override {
    calls.push_back("Begin");
    co_yield nullptr;
    // The storyline has moved on by the time the engine asks for the transition.
    story = "Multi B";
  }
  // The co_return makes this a coroutine although it has nothing to wait for.
  Host::Routine EndSoftTransition() override {
    calls.push_back("End");
    co_return;
  }
  // Static because it has to be set before the scene, and with it the master, exists.
  static std::string story;
};
std::string RecordingMasterController::story;

}  // namespace PuzzleTests

HOST_REGISTER_COMPONENT(PuzzleTests::RecordingSubController)
HOST_REGISTER_COMPONENT(PuzzleTests::RecordingMasterController)

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;
using PuzzleTests::calls;
using PuzzleTests::RecordingMasterController;
using Bus = GrandCentralDispatch;

class MultiPuzzleScene : public Testing::WorldFixture {
 protected:
  MultiPuzzleScene() {
    calls.clear();
    // An empty name stands for no current element. Otherwise the loaded element is stored in the
    // static member first, so that the raw pointer returned here stays valid after the call.
    PuzzleEngine::Bindings().currentStoryElement = []() -> const Story::StoryElement* {
      if (RecordingMasterController::story.empty()) return nullptr;
      element = Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/" + RecordingMasterController::story);
      return element.get();
    };
  }
  // The binding belongs to the engine class and outlives the test, so it is emptied here before
  // the element it hands out is released.
  ~MultiPuzzleScene() override {
    PuzzleEngine::Bindings().currentStoryElement = nullptr;
    element.reset();
  }
  // The story is named before the scene loads, because the master picks its sub-controller while
  // waking. The frame gives it time to do so.
  void Wake(const std::string& story) {
    RecordingMasterController::story = story;
    world->LoadSceneAsync("MultiPuzzle", Host::LoadSceneMode::Additive);
    Frame();
  }
  MultiCustomPuzzleController* Master() { return world->FindObjectOfType<RecordingMasterController>(); }
  // Gives "none" when there is no master or no current sub-controller. The cast relies on the
  // scene holding recorders as its sub-controllers.
  std::string Current() {
    auto* sub = Master() ? Master()->CurrSubController() : nullptr;
    return sub ? static_cast<PuzzleTests::RecordingSubController*>(sub)->label : "none";
  }
  static inline std::shared_ptr<const PuzzleStoryElement> element;
};

TEST_F(MultiPuzzleScene, WakingAtEitherPuzzleDisablesTheOtherAndSetsUpTheCurrent) {
  Wake("Multi A");
  // The puzzle that isn't played is switched off before the current one sets up its scene.
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Disable", "A.InitializeScene"}));
  // The old world is destroyed before the new one is made, so the two don't exist side by side.
  // The list is cleared after that, which also drops anything noted during the teardown.
  world.reset();
  world = std::make_unique<Host::World>();
  calls.clear();
  Wake("Multi B");
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Disable", "B.InitializeScene"}));
  EXPECT_EQ(Current(), "B");
}

TEST_F(MultiPuzzleScene, EveryHookOfTheEngineReachesOnlyTheCurrentSubController) {
  Wake("Multi B");
  calls.clear();
  // The saved state picks the hook: PuzzleWorking gives the common set-up and then the working
  // one. The start below carries PuzzleWon on purpose, to show that it goes by its own state and
  // not by the one given here.
  Bus::Broadcast<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  Bus::Broadcast<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(PuzzleLoadMode::FromSave, FlowState::PuzzleWon);
  Bus::Broadcast<IPrePuzzleDialogueEnded>();
  bool handled = false;
  Bus::Request<ICustomPuzzleController>()->AutoSolve(handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(calls, (std::vector<std::string>{"B.InitializeCommonPuzzleState", "B.InitializePuzzleWorking", "B.StartPuzzleWon",
                                             "B.PrepareForPuzzleWorkingPhase", "B.AutoSolve"}));
}

TEST_F(MultiPuzzleScene, ASceneWhoseSubControllersNameNoneOfTheStoryFallsBackToTheFirstWithAnError) {
  Wake("Direct");  // an element of the story that this scene does not host
  EXPECT_EQ(Current(), "A");
  EXPECT_TRUE(Host::Log::Contains("Master: no sub-puzzle controller serves the current story element Puzzle 1.2; using Sub A."));
  calls.clear();
  // The fallback is a full choice: the sub-controller picked this way receives the later hooks
  // too.
  Bus::Broadcast<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(PuzzleLoadMode::Normal, FlowState::Initial);
  EXPECT_EQ(calls, (std::vector<std::string>{"A.StartPuzzleNormally"}));
}

TEST_F(MultiPuzzleScene, ASoftTransitionSetsUpTheNextPuzzleAndStartsItOnlyOnceTheEngineCompletes) {
  Wake("Multi A");
  calls.clear();
  Host::RoutineRunner runner;
  // Starting runs the routine up to the first yield, inside the master's Begin, so nothing has
  // been disabled or set up at this point.
  auto handle = runner.Start(Master()->PerformSoftTransition(nullptr));
  EXPECT_EQ(calls, (std::vector<std::string>{"Begin"}));
  world->StepUntil([&] { return !handle.IsRunning(); }, 10, Testing::FrameStep);
  EXPECT_EQ(Current(), "B");
  // The old puzzle is off before the new one is touched, and End comes last. No start hook
  // appears, as that waits for the completion broadcast below.
  EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "A.Disable", "B.InitializeScene", "B.InitializeCommonPuzzleState",
                                             "B.InitializePuzzleNormally", "End"}));
  Bus::Broadcast<ICompletedSoftTransition>();
  EXPECT_EQ(calls.back(), "B.StartPuzzleNormally");
}

// The window's overlay wakes after the master's Start, so the master's hook found no overlay then.
TEST_F(MultiPuzzleScene, OverlayWakingAfterTheMasterStaysOnTheOldBoardAfterASoftTransition) {
  Wake("Multi A");
  Host::GameObject* gridObject = world->CreateObject("Grid B");
  auto* grid = gridObject->AddComponent<Logic::Iso::FloorGrid>();
  // The grid is assigned while A is still current, so that B has it by the time the overlay is set
  // up.
  for (auto* sub : world->FindObjectsOfType<PuzzleTests::RecordingSubController>())
    if (sub->label == "B") sub->targetGrid = Host::Handle<Logic::Iso::IsoGrid>(grid);
  auto* overlay = world->CreateObject("Overlay")->AddComponent<Logic::Iso::GridOverlayController>();
  Host::RoutineRunner runner;
  auto handle = runner.Start(Master()->PerformSoftTransition(nullptr));
  world->StepUntil([&] { return !handle.IsRunning(); }, 10, Testing::FrameStep);
  ASSERT_EQ(Current(), "B");
  // Earlier steps may have logged errors of their own; comparing with this count judges the one
  // call that follows.
  const std::size_t errorsBefore = Host::Log::CountAtLeast(Host::LogLevel::Error);
  // Called by hand now that an overlay exists to take the set-up.
  Master()->InitializeGridOverlay();
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), errorsBefore) << "the overlay takes the set-up";
  EXPECT_TRUE(overlay->IsInitialized());
}

}  // namespace
