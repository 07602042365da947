// The story puzzle engine on a booted game: its start broadcasts, the resume table, statistics per
// player action, the flow's guards against stray messages and stopped engines, and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board/BoardKeys.h"
#include "board/play/PlayKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "developer/DevStorylineController.h"
#include "framework/EngineRegistry.h"
#include "game/GameManager.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/imgui/ImmediateGui.h"
#include "host/loop/Time.h"
#include "host/resources/Resources.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/CustomPuzzleController.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "story/StorylineManager.h"
#include "support/BootFixture.h"
#include "support/LogMentions.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace PuzzleFlowTests {

// The main menu's stand-in: current at once, always available.
class MenuStub : public Velmora::Engine<MenuStub> {
 public:
  // Reports itself as the current engine through the callback, which may be empty, and finishes
  // without yielding, so that switching to the menu takes no loading time of its own.
  Host::Routine StartEngine(std::shared_ptr<Velmora::IEngine>, NewCurrentEngine cb) override {
    if (cb) cb(shared_from_this());
    co_return;
  }
  Host::Routine StopEngine() override { co_return; }
};

}  // namespace PuzzleFlowTests

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;
using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

// Compares whole lines, so a text that is merely part of a longer line isn't counted.
int CountLog(const std::string& text) {
  int n = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text == text) ++n;
  return n;
}

// Boots the game on a small storyline and leaves starting a puzzle to the tests. The usual way is
// Start(), which puts the story at an element and launches it; a test for a resume calls Jump(),
// changes the fresh record and then calls Launch(). While the engine runs, the fixture's listeners
// write its state, initialize and start broadcasts into events in the order they arrive, and count
// the save broadcasts in writes.
class PuzzleFlow : public Testing::BootFixture {
 protected:
  PuzzleFlow() {
    auto config = Config();
    config->gameFlowConfigs.storyline = "Story/FlowStoryline";
    // The flow's own cases run without conversations (nothing here taps through them); the road with
    // them is StoryDialogueRoad's.
    config->puzzleConfigs.enableDialogues = false;
    // No splash end: no engine runs until a test starts a puzzle.
    config->productivitySettings.skipSplashScreen = false;
    // Registered before the boot, so that a switch to the main menu gets the stub. Quit() depends
    // on it.
    EngineRegistry::RegisterEngine(EngineType::MainMenu, [](const std::shared_ptr<EngineSpecs>&) -> std::shared_ptr<IEngine> {
      return std::make_shared<PuzzleFlowTests::MenuStub>();
    });
    Boot(config, false);
    // The listeners come after the boot, once the config has been set and the game is running.
    // Each one here has its counterpart in the destructor.
    Bus::RegisterBroadcastListener<PuzzleEngine, GameState>({this, &PuzzleFlow::OnState});
    Bus::RegisterBroadcastListener<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &PuzzleFlow::OnInitialize});
    Bus::RegisterBroadcastListener<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &PuzzleFlow::OnStart});
    Bus::RegisterBroadcastListener<ISaveCustomPuzzleData, FlowState>({this, &PuzzleFlow::OnSave});
  }
  ~PuzzleFlow() override {
    // The registry and the bus outlive the fixture. An empty factory takes the stub out again, and
    // the listeners have to go because they point into this object.
    EngineRegistry::RegisterEngine(EngineType::MainMenu, {});
    Bus::DeregisterBroadcastListener<PuzzleEngine, GameState>({this, &PuzzleFlow::OnState});
    Bus::DeregisterBroadcastListener<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &PuzzleFlow::OnInitialize});
    Bus::DeregisterBroadcastListener<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>({this, &PuzzleFlow::OnStart});
    Bus::DeregisterBroadcastListener<ISaveCustomPuzzleData, FlowState>({this, &PuzzleFlow::OnSave});
  }

  // Looked up anew at each call rather than kept, because Jump() gives the story a fresh record
  // and an older pointer could go on showing the previous one.
  std::shared_ptr<TolvennsPuzzleGameSave> Save() const {
    return PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
  }
  // The reference is good until the next Jump(), which replaces the story record. Changes meant
  // for a resume therefore go between Jump() and Launch().
  StoryPuzzleState& Record() const { return *Save()->storyState->puzzleState; }
  std::shared_ptr<const PuzzleStoryElement> Element(const std::string& name) const {
    return Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/" + name);
  }
  // Puts the story at the element (a fresh story record) without starting it.
  void Jump(const std::string& name) { Story::StorylineManager::Instance()->SetCurrentStoryElement(Element(name).get()); }
  // False while no engine is current, so waiting for it right after the boot would run to its
  // limit; callers check for an engine first.
  bool Settled() const {
    const auto engine = GameManager::CurrentEngine();
    return engine && engine->IsAvailable();
  }
  // Starts the element (already jumped to) and waits until the engine runs.
  std::shared_ptr<PuzzleEngine> Launch(std::shared_ptr<const PuzzleStoryElement> element, PuzzleLoadMode mode = PuzzleLoadMode::Normal) {
    // A switch that is still running is waited out first, so that the request below is accepted.
    if (GameManager::CurrentEngine()) world->StepUntil([&] { return Settled(); }, 60 * 20, Testing::FrameStep);
    // Cleared before the switch, so events holds what belongs to this launch. When a puzzle engine
    // is being left, its "Stop" still lands in the list.
    events.clear();
    writes = 0;
    // Kept for the comparison below: without it, an engine of the same type that is still current
    // would pass for the new one before the switch has happened.
    const auto previous = GameManager::CurrentEngine();
    EXPECT_TRUE(GameManager::SwitchEngines(std::make_shared<PuzzleEngineSpecs>(element, mode)));
    EXPECT_TRUE(world->StepUntil(
        [&] {
          auto e = GameManager::GetCurrentEngine<PuzzleEngine>();
          return e && e != previous && e->IsAvailable();
        },
        60 * 20, Testing::FrameStep));
    // Null when no puzzle engine is current, for instance after a failed start, which is why the
    // tests assert on the result.
    return GameManager::GetCurrentEngine<PuzzleEngine>();
  }
  std::shared_ptr<PuzzleEngine> Start(const std::string& name, PuzzleLoadMode mode = PuzzleLoadMode::Normal) {
    Jump(name);
    return Launch(Element(name), mode);
  }
  IsoPolyomino* Piece(const std::string& name) { return Bus::Request<IsoPolyomino, std::string, IsoPolyomino*>(name); }
  // Goes through the board's own controller, as a player's input would, so the engine hears of the
  // action from the board. The result is false if the action was refused.
  bool Act(PuzzleEngine& engine, PlayerAction action, IsoPolyomino* piece) {
    return engine.BoardEngine()->PuzzleController()->PerformPlayerAction(action, piece);
  }
  // Lifts the piece, moves it by the offset and turns it the given number of times (not set down).
  void Lift(PuzzleEngine& engine, IsoPolyomino* piece, Host::GridPoint2 by, int turns) {
    // The piece has to be selected before it is moved or turned. A failed ASSERT ends the helper
    // and leaves the piece as it is at that point.
    ASSERT_TRUE(Act(engine, PlayerAction::HardSelect, piece));
    // No move is asked of the grid for an offset of 0, 0, so a lift on the spot doesn't depend on
    // how the grid treats an empty move.
    if (by.x != 0 || by.y != 0) {
      ASSERT_TRUE(piece->TargetGrid()->Move(piece, by));
    }
    for (int i = 0; i < turns; ++i) ASSERT_TRUE(Act(engine, PlayerAction::Rotate, piece));
  }
  // Leaves the puzzle for the main menu, which stops the puzzle engine.
  void Quit() { ASSERT_TRUE(GameManager::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr))); }

  std::vector<std::string> events;
  // Counts broadcasts asking for the custom puzzle data, which the tests take as one per written
  // save.
  int writes = 0;

 private:
  void OnState(GameState state) { events.push_back(ToText(state)); }
  void OnInitialize(PuzzleLoadMode mode, FlowState state) {
    // Builds the form the tests compare with, such as "Initialize(Normal, Initial)". A mode other
    // than Normal is shown as FromSave.
    events.push_back(std::string("Initialize(") + (mode == PuzzleLoadMode::Normal ? "Normal" : "FromSave") + ", " + ToText(state) + ")");
  }
  void OnStart(PuzzleLoadMode mode, FlowState state) {
    events.push_back(std::string("Start(") + (mode == PuzzleLoadMode::Normal ? "Normal" : "FromSave") + ", " + ToText(state) + ")");
  }
  void OnSave(FlowState) { ++writes; }
};

TEST_F(PuzzleFlow, NormalStartBroadcastsInOrderAndSavesTheWorkingPhase) {
  auto engine = Start("Flow Plain");
  ASSERT_NE(engine, nullptr);
  // The two calls carry different states: initializing still sees Initial, while the start already
  // sees PuzzleWorking, because the flow has moved on in between with the dialogues switched off.
  EXPECT_EQ(events, (std::vector<std::string>{"Init", "Initialize(Normal, Initial)", "Start", "Start(Normal, PuzzleWorking)"}));
  bool switchLine = false;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find("] Starting primary engine: PuzzleEngine") != std::string::npos && line.text.front() == '[') switchLine = true;
  EXPECT_TRUE(switchLine);
  EXPECT_EQ(Record().flowState, FlowState::PuzzleWorking);
  // The record already holds a state for both pieces although no piece has been moved, which later
  // gives the change checks something to compare with.
  ASSERT_EQ(Record().puzzleState->pieceStates.size(), 2u);
  EXPECT_EQ(Record().puzzleState->pieceStates[0].debugName, "Ottoman");
  EXPECT_EQ(Record().puzzleState->pieceStates[0].placement.gridName, Piece("Ottoman")->TargetGrid()->gameObject()->name);
  // No level script, so no camera settings: the zooms are skipped with one warning, however many.
  EXPECT_EQ(CountLog("The puzzle has no camera settings or no puzzle camera; its camera zooms are skipped."), 1);
}

TEST_F(PuzzleFlow, ResumeTableEntersEachStoredStateWithItsOwnLine) {
  struct Case {
    FlowState stored;
    FlowCommand command;
    std::string line;
    FlowState started;  // the flow state IStartCustomPuzzleController carries
  };
  // Each row pairs a stored state with the command that resumes it, the line it logs and the state
  // the start broadcast carries. From PuzzleWon on that state is Exit, since by then the flow has
  // run through to its end. The last row has an empty line because nothing is expected in the log.
  const std::vector<Case> cases = {
      {FlowState::Initial, FlowCommand::Continue, "Entering Puzzle Working", FlowState::PuzzleWorking},
      {FlowState::PrePuzzleDialogue, FlowCommand::FromSavePrePuzzle, "Entering Pre-Puzzle Dialogue Flow From Save", FlowState::PuzzleWorking},
      {FlowState::PuzzleWorking, FlowCommand::FromSavePuzzleWorking, "Entering Puzzle Working From Save", FlowState::PuzzleWorking},
      {FlowState::PuzzleWon, FlowCommand::FromSavePuzzleWon, "Entering Puzzle Won From Save", FlowState::Exit},
      {FlowState::PostPuzzleDialogue, FlowCommand::FromSavePostPuzzle, "Starting Post-Puzzle Dialogue Flow From Save", FlowState::Exit},
      {FlowState::PostWinScreen, FlowCommand::FromSavePostWinScreen, "Entering Post Win Screen", FlowState::Exit},
      {FlowState::UnlockAchievements, FlowCommand::FromSaveUnlockAchievement, "Entering Unlock Achievement", FlowState::Exit},
      {FlowState::Exit, FlowCommand::FromSaveExit, "", FlowState::Exit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToText(c.stored));
    // Using at() makes a state without an entry throw instead of quietly adding a default command
    // to the table.
    EXPECT_EQ(PuzzleEngine::_savedFlowStateToCommand.at(c.stored), c.command);
    // The case before may still be moving on to a later element, and jumping in the middle of that
    // would disturb both.
    if (GameManager::CurrentEngine()) world->StepUntil([&] { return Settled(); }, 60 * 20, Testing::FrameStep);
    Jump("Flow Plain");
    // After the jump, which makes a fresh record, and before the launch, which reads it.
    Record().flowState = c.stored;
    // Several cases log similar lines; clearing keeps a line from an earlier case from satisfying
    // this one.
    Host::Log::ClearCaptured();
    Launch(Element("Flow Plain"), PuzzleLoadMode::FromSave);
    std::erase(events, "Stop");  // the engine left behind
    if (!c.line.empty()) {
      EXPECT_TRUE(Host::Log::Contains(c.line));
    }
    EXPECT_EQ(events.size(), 4u);
    // The size check above doesn't stop the test, so this guard keeps the two index accesses
    // inside the list.
    if (events.size() == 4u) {
      EXPECT_EQ(events[1], std::string("Initialize(FromSave, ") + ToText(c.stored) + ")");
      EXPECT_EQ(events[3], std::string("Start(FromSave, ") + ToText(c.started) + ")");
    }
    // Resumed past the win: the element is left, the boardless one after it passes, the story moves on.
    Frames(400);
    if (c.started == FlowState::Exit) {
      EXPECT_EQ(Save()->storyState->currentStoryElement, "Flow WinScreen");
    }
  }
}

TEST_F(PuzzleFlow, StatisticsCountMovesTurnsAndRemovalsAndWriteOncePerCountedAction) {
  auto engine = Start("Flow Plain");
  ASSERT_NE(engine, nullptr);
  IsoPolyomino* ottoman = Piece("Ottoman");
  // Taken once as a reference, which holds because this test doesn't jump again.
  auto& stats = *Record().stats;
  struct Step {
    std::string what;
    std::function<void()> act;
    int moves, rotations, removals, writes;
  };
  // The four numbers are the expected growth in moves, rotations and removals, and the writes. The
  // steps build on each other, so their order matters. Putting a piece back where it was counts
  // nothing and writes nothing; a move and a turn in one lift count one each but share a single
  // write.
  const std::vector<Step> steps = {
      {"same cell and facing", [&] { Lift(*engine, ottoman, {0, 0}, 0); Act(*engine, PlayerAction::Place, ottoman); }, 0, 0, 0, 0},
      {"move and turn in one lift", [&] { Lift(*engine, ottoman, {1, 0}, 1); Act(*engine, PlayerAction::Place, ottoman); }, 1, 1, 0, 1},
      {"remove", [&] { Act(*engine, PlayerAction::Remove, ottoman); }, 0, 0, 1, 1},
      // The drop from the shelf is saved as it happens (counting nothing), then its first place.
      {"from the shelf, turned before its first place",
       [&] {
         ASSERT_TRUE(Act(*engine, PlayerAction::PlaceAndHardSelect, ottoman));
         Act(*engine, PlayerAction::Rotate, ottoman);
         Act(*engine, PlayerAction::Place, ottoman);
       },
       1, 0, 0, 2},
      {"from the shelf and back to it before its first place",
       [&] {
         // Three writes, one counted removal: the first Remove counts and writes, the drop from
         // the shelf writes without counting, and the last Remove writes but doesn't count,
         // because the piece was never set down in between.
         Act(*engine, PlayerAction::Remove, ottoman);
         ASSERT_TRUE(Act(*engine, PlayerAction::PlaceAndHardSelect, ottoman));
         Act(*engine, PlayerAction::Remove, ottoman);
       },
       0, 0, 1, 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // A copy, since stats is a reference that changes during the step. The checks look at the
    // difference, so a step isn't disturbed by the totals before it.
    const PuzzleStats before = stats;
    writes = 0;
    step.act();
    EXPECT_EQ(stats.numPositionMoves - before.numPositionMoves, step.moves);
    EXPECT_EQ(stats.numRotations - before.numRotations, step.rotations);
    EXPECT_EQ(stats.numRemovals - before.numRemovals, step.removals);
    EXPECT_EQ(writes, step.writes);
  }
  const auto& saved = Record().puzzleState->pieceStates[0];
  EXPECT_FALSE(saved.placed) << "back on the shelf, as the board stands";

  Host::Log::ClearCaptured();
  // Handed straight to the engine, so that the branch for an action it doesn't count is reached
  // without going through the board.
  engine->OnPlayerPerformedAction(PlayerAction::Select, ottoman);
  EXPECT_TRUE(Host::Log::Contains("Unhandled player action: Select"));

  // The statistics view, spaces as they are.
  Host::ImmediateGui::AttachTo(*world);
  // Kept in a variable because the same action is needed again to remove the drawer.
  const Host::Action draw([engine] { engine->DrawDebugGUI(); });
  Host::ImmediateGui::AddDrawer(draw);
  // One pass draws everything once, after which the drawn items can be read as text.
  Host::ImmediateGui::Pass();
  std::vector<std::string> labels;
  for (const auto& item : Host::ImmediateGui::Drawn())
    if (!item.text.empty()) labels.push_back(item.text);
  Host::ImmediateGui::RemoveDrawer(draw);
  ASSERT_EQ(labels.size(), 4u);
  // The totals follow from the steps above: moves 1 + 1 from the second and fourth, removals 1 + 1
  // from the third and fifth, one rotation from the second.
  EXPECT_EQ(labels[1], "numPosMoves:   2");
  EXPECT_EQ(labels[2], "numRemovals:   2");
  EXPECT_EQ(labels[3], "numRotations:  1");
}

TEST_F(PuzzleFlow, PieceWithoutSavedStateCountsAsChangedWithoutCrashing) {
  auto engine = Start("Flow Plain");
  ASSERT_NE(engine, nullptr);
  // Empties the list that positions and rotations are compared with. The three checks below then
  // answer true instead of looking for an entry that isn't there.
  Record().puzzleState->pieceStates.clear();
  IsoPolyomino* table = Piece("Table");
  EXPECT_TRUE(engine->HasPositionChanged(table));
  EXPECT_TRUE(engine->HasRotationChanged(table));
  EXPECT_TRUE(engine->HasStateChanged(table));
  // Lifted and set down on the same cell. With a saved state this counts nothing, as the
  // statistics test shows; without one it counts as a move.
  Lift(*engine, table, {0, 0}, 0);
  Act(*engine, PlayerAction::Place, table);
  EXPECT_EQ(Record().stats->numPositionMoves, 1);
  EXPECT_EQ(Record().puzzleState->pieceStates.size(), 2u) << "the update gives the pieces their states again";
}

TEST_F(PuzzleFlow, WinRunsToTheNextElementInPlaceAndTheSaveNamesIt) {
  auto engine = Start("Flow Plain");
  ASSERT_NE(engine, nullptr);
  Host::Log::ClearCaptured();
  engine->AutoSolve();
  // Waits for both conditions, because the save can name the next element before the engine is
  // available again.
  world->StepUntil([&] { return Save()->storyState->currentStoryElement == "Flow WinScreen" && Settled(); }, 60 * 10,
                   Testing::FrameStep);
  // These have to appear in this order, but other lines may stand between them. The texts must
  // match the log letter by letter, including the capitals in "PLaytime".
  const std::vector<std::string> order = {"YOU WIN!!",
                                          "Entering Puzzle Won",
                                          "Entering Post Win Screen",
                                          "Entering Unlock Achievement",
                                          "Current Total PLaytime in minutes: ",
                                          "Skipping dialogue Boardless Intro. Dialogues are disabled."};
  std::size_t at = 0;
  bool engineSwitchBeforeBoardless = false;
  for (const auto& line : Host::Log::Captured()) {
    // The 6 is the length of the list above and has to change with it. A switch line counts while
    // some expected line is still outstanding, that is, before the boardless element has been
    // reached.
    if (line.text.find("Starting primary engine") != std::string::npos && at < 6) engineSwitchBeforeBoardless = true;
    // Moves on by one entry when the line contains the expected text, so at ends as the number of
    // entries found in order. In the failure message it names the first one not reached.
    if (at < order.size() && line.text.find(order[at]) != std::string::npos) ++at;
  }
  EXPECT_EQ(at, order.size()) << "stopped before: " << (at < order.size() ? order[at] : "");
  EXPECT_FALSE(engineSwitchBeforeBoardless) << "the soft transition keeps the engine";
  EXPECT_TRUE(Host::Log::Contains("Puzzle Flow Boardless has no puzzle asset; it plays without a board."));
  // The boardless element has passed by itself, so the save names the one after it.
  EXPECT_EQ(Save()->storyState->currentStoryElement, "Flow WinScreen");
}

TEST_F(PuzzleFlow, AutoSolveOutsideTheWorkingPhaseIsRefused) {
  // Built directly and not started, so its flow hasn't reached the working phase.
  PuzzleEngine engine(std::make_shared<PuzzleEngineSpecs>(Element("Flow Plain"), PuzzleLoadMode::Normal));
  engine.AutoSolve();
  EXPECT_TRUE(Host::Log::Contains("Attempted to auto-solve the puzzle outside of the PuzzleWorking state."));
}

TEST_F(PuzzleFlow, StraySolveAndWinScreenMessagesMoveNothing) {
  auto engine = Start("Flow WinScreen");
  ASSERT_NE(engine, nullptr);
  // Nothing has been won yet, so the message that a win screen was closed has to be ignored.
  Bus::Broadcast<IWinScreenClosed>();
  EXPECT_EQ(engine->CurrentFlowState(), FlowState::PuzzleWorking);
  // The win takes effect inside the call: the state is checked without a frame in between.
  engine->AutoSolve();
  ASSERT_EQ(engine->CurrentFlowState(), FlowState::PuzzleWon);
  // The second solve arrives when the state is already PuzzleWon and must not start the win again.
  Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
  EXPECT_EQ(engine->CurrentFlowState(), FlowState::PuzzleWon);
}

TEST_F(PuzzleFlow, QuitWithinASecondOfTheWinOpensNothingAndKeepsTheWin) {
  auto engine = Start("Flow WinScreen");
  ASSERT_NE(engine, nullptr);
  engine->AutoSolve();
  // The win is in the record before the puzzle is left, so leaving early doesn't lose it.
  ASSERT_EQ(Record().flowState, FlowState::PuzzleWon);
  Quit();
  // Two seconds, which is longer than the wait before the win screen, so a delayed step left
  // running after the stop would show up in the log.
  Frames(120);
  EXPECT_FALSE(Host::Log::Contains("No win screen to open; the puzzle goes on without it."));
  EXPECT_FALSE(Host::Log::Contains("Entering Post Win Screen"));
}

TEST_F(PuzzleFlow, PlacementThatWinsWhileStoppingSavesTheWinAndNothingMore) {
  auto engine = Start("Flow Plain");
  ASSERT_NE(engine, nullptr);
  IsoPolyomino* ottoman = Piece("Ottoman");
  IsoPolyomino* table = Piece("Table");
  // Both pieces have to go two cells along x to solve the puzzle. The first is set down there, and
  // the second is left in the air.
  Lift(*engine, ottoman, {2, 0}, 0);
  Act(*engine, PlayerAction::Place, ottoman);
  Lift(*engine, table, {2, 0}, 0);  // held over its solved cell
  // Leaving sets the held piece down, which completes the solution while the engine is already
  // stopping. The win is recorded, but the steps after it must not run.
  Quit();
  Frames(120);
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
  EXPECT_EQ(Record().flowState, FlowState::PuzzleWon) << "a resume shows the win from the save";
  EXPECT_FALSE(Host::Log::Contains("Entering Post Win Screen"));
}

TEST_F(PuzzleFlow, ResumedWorkingPhaseCountsOnlyTheTimeSinceTheStart) {
  // Time passed before the start must not end up in the puzzle's duration; if it did, about ten
  // more seconds would break the upper bound below.
  Frames(600);  // ten seconds of game time before the puzzle starts
  Jump("Flow Plain");
  Record().flowState = FlowState::PuzzleWorking;
  // The five seconds saved earlier are the base on which the resumed play adds its own time.
  Record().stats->durationInSec = 5;
  auto engine = Launch(Element("Flow Plain"), PuzzleLoadMode::FromSave);
  ASSERT_NE(engine, nullptr);
  const float started = Host::Time::time();
  IsoPolyomino* ottoman = Piece("Ottoman");
  Lift(*engine, ottoman, {1, 0}, 0);
  Act(*engine, PlayerAction::Place, ottoman);
  EXPECT_GE(Record().stats->durationInSec, 5.0f);
  // The time since the launch returned is measured here. The extra 3 seconds leave room for the
  // start itself, which began before started was read.
  EXPECT_LT(Record().stats->durationInSec, 5.0f + (Host::Time::time() - started) + 3.0f);
}

TEST_F(PuzzleFlow, StoredFlowStateOutsideTheEnumStartsFromInitial) {
  Jump("Flow Plain");
  // The cast puts a number into the record that no flow state has, as a damaged save could.
  Record().flowState = static_cast<FlowState>(42);
  auto engine = Launch(Element("Flow Plain"), PuzzleLoadMode::FromSave);
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(Host::Log::Contains("Saved flow state 42 is not a flow state; the puzzle starts from Initial."));
  EXPECT_TRUE(Host::Log::Contains("Entering Puzzle Working"));
  EXPECT_EQ(engine->CurrentFlowState(), FlowState::PuzzleWorking);
}

// A level script that counts its solved hook.
class CountingScript : public CustomPuzzleController {
 public:
  PuzzleCameraSettings* CameraSettings() override { return nullptr; }
  void InitializeSceneOnAwake() override {}
  // Reporting the solve as not handled leaves it to the engine, so AutoSolve still brings the
  // puzzle to its win with this script present.
  void AutoSolve(bool& handled) override { handled = false; }
  void OnPuzzleSolved() override { ++solved; }
  int solved = 0;
};

TEST_F(PuzzleFlow, a_stray_solve_after_the_win_moves_neither_the_flow_nor_the_level_script) {
  auto engine = Start("Flow WinScreen");
  ASSERT_NE(engine, nullptr);
  // Added once the engine is running and before the solve, so the count covers every solve message
  // in this test.
  auto* script = world->CreateObject("Script")->AddComponent<CountingScript>();
  engine->AutoSolve();
  ASSERT_EQ(engine->CurrentFlowState(), FlowState::PuzzleWon);
  // The real win reaches the script once, which gives the stray message below a count to be
  // measured against.
  EXPECT_EQ(script->solved, 1);
  Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
  EXPECT_EQ(script->solved, 1) << "mended: the script ran its solved staging again";
  EXPECT_EQ(engine->CurrentFlowState(), FlowState::PuzzleWon);
}

TEST_F(PuzzleFlow, the_win_screen_waits_for_the_settings_panel_to_close) {
  int opened = 0;
  // Kept in a variable so that the very same delegate can be taken off the bus at the end; it
  // refers to a local counter that is gone after the test.
  const Host::Delegate<void()> onOpened([&] { ++opened; }, this);
  Bus::RegisterBroadcastListener<IOpenedWinScreen>(onOpened);
  auto engine = Start("Flow WinScreen");
  ASSERT_NE(engine, nullptr);
  engine->AutoSolve();
  // Paused in the same frame as the win, so the pause comes before the win screen is due.
  engine->PauseGame();
  // Clearly longer than the wait before the screen opens, so an opening that didn't heed the pause
  // would have been counted.
  Frames(3 * 60);
  EXPECT_EQ(opened, 0) << "mended: it opened under the settings panel";
  // The opening isn't dropped by the pause: after resuming, the screen comes up, and exactly once.
  engine->ResumeGame();
  Frames(2 * 60);
  EXPECT_EQ(opened, 1);
  Bus::DeregisterBroadcastListener<IOpenedWinScreen>(onOpened);
}

TEST_F(PuzzleFlow, a_won_puzzle_ignores_the_reset_and_a_resumed_win_switches_the_board_off) {
  // Collects each switch of the pieces' touch in order, true for on and false for off.
  std::vector<bool> touch;
  const Host::Delegate<void(bool)> onTouch([&](bool on) { touch.push_back(on); }, this);
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(onTouch);
  auto engine = Start("Flow WinScreen");
  ASSERT_NE(engine, nullptr);
  engine->AutoSolve();
  Bus::Broadcast<IResetPuzzle>();
  Frames(30);
  // The same engine object is still current, so the puzzle wasn't started afresh.
  EXPECT_EQ(GameManager::GetCurrentEngine<PuzzleEngine>(), engine) << "no reload of a won puzzle";
  EXPECT_TRUE(Host::Log::Contains("The puzzle is won; the reset is ignored."));

  Jump("Flow WinScreen");
  // Set on the fresh record that the jump made, so the launch below resumes a win that was not
  // played in this run.
  Record().flowState = FlowState::PuzzleWon;
  // The win above may have switched the touch off already; clearing makes the check depend on the
  // resumed start alone.
  touch.clear();
  Launch(Element("Flow WinScreen"), PuzzleLoadMode::FromSave);
  EXPECT_NE(std::find(touch.begin(), touch.end(), false), touch.end()) << "mended: the resumed win left the pieces touchable";
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(onTouch);
}

TEST_F(PuzzleFlow, a_saved_bought_clue_count_out_of_range_is_read_once_into_what_the_puzzle_has) {
  // One value far above the range, the largest a 32-bit int can hold, and one below it. With no
  // hint clues in this puzzle both have to come out as 0.
  for (const int saved : {2147483647, -3}) {
    SCOPED_TRACE(saved);
    if (GameManager::CurrentEngine()) world->StepUntil([&] { return Settled(); }, 60 * 20, Testing::FrameStep);
    Jump("Flow Plain");
    Record().flowState = FlowState::PuzzleWorking;
    Record().hintsState->numCluesPurchased = saved;
    // Cleared in each round, so that the message found below belongs to this value and not to the
    // one before.
    Host::Log::ClearCaptured();
    ASSERT_NE(Launch(Element("Flow Plain"), PuzzleLoadMode::FromSave), nullptr);
    EXPECT_EQ(Record().hintsState->numCluesPurchased, 0) << "Flow Plain has no hint clues";
    EXPECT_TRUE(Testing::LogMentions("bought hint clues for Flow Plain, which has 0; read as 0."));
  }
}

TEST_F(PuzzleFlow, RelevanceFollowsTheSetTheBoardChecks) {
  auto moving = Host::Resources::Load<Logic::Iso::Puzzle::PuzzleAsset>("Puzzles/Moving Day");
  // A copy, because the loaded asset is shared and must keep its own conditions for other users.
  // The element is copied below for the same reason.
  auto asset = std::make_shared<Logic::Iso::Puzzle::PuzzleAsset>(*moving);
  // The ottoman stays in the primary solution and is absent from this one, so the two sets give
  // different answers for it.
  asset->altSolveConditions = {asset->solveConditions[1]};  // only the table
  auto element = std::make_shared<PuzzleStoryElement>(*Element("Flow Plain"));
  element->puzzleData = asset;
  Jump("Flow Plain");
  // Set before the launch, so that the board and the relevance check start from the same solution
  // set.
  GameManager::Instance()->ActiveGameConfig()->commonSettings.enableAlternateSolutions = true;
  // The story stands at the stored element while the altered copy is what gets launched.
  auto engine = Launch(element);
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->PieceIsRelevant(Piece("Ottoman")));
  EXPECT_TRUE(engine->PieceIsRelevant(Piece("Table")));
  const auto extraneous = engine->GetExtraneousPuzzlePieces();
  // Relevance and this list agree: the piece that the active solution doesn't name is the one
  // reported.
  ASSERT_EQ(extraneous.size(), 1u);
  EXPECT_EQ(extraneous[0]->Name(), "Ottoman");
}

}  // namespace

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;

TEST_F(PuzzleFlow, DeveloperMenuStartsTheStoryPuzzle) {
  auto* menu = world->CreateObject("Developer Menu")->AddComponent<Velmora::Developer::DevStorylineController>();
  const auto& entries = menu->Entries();
  // The pointer is tested before its name is read, as an entry may come without an element.
  const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.element && e.element->nameId == "Flow Plain"; });
  ASSERT_NE(entry, entries.end());
  // The click does the jump and the launch by itself, so none of the fixture's helpers are used
  // here.
  menu->OnButtonClick(*entry->element);
  ASSERT_TRUE(world->StepUntil(
      [] {
        auto engine = GameManager::GetCurrentEngine<PuzzleEngine>();
        return engine && engine->IsAvailable();
      },
      60 * 20, Testing::FrameStep));
  // The same broadcasts as a normal start. The list wasn't cleared in this test, so this also
  // shows that no engine ran before the click.
  EXPECT_EQ(events, (std::vector<std::string>{"Init", "Initialize(Normal, Initial)", "Start", "Start(Normal, PuzzleWorking)"}));
  EXPECT_EQ(Save()->storyState->currentStoryElement, "Flow Plain");
}

}  // namespace
