// The bundled game boots, switches to a stand-alone board puzzle and is played by scripted touches
// through the real poller, recognizers, drag controller and grid; and the board engines' life cycle.
#include <gtest/gtest.h>

#include "board/BoardKeys.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoTile.h"
#include "board/play/IsoDragController.h"
#include "board/play/IsoPuzzleEngine.h"
#include "framework/AsyncManager.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "game/StandalonePuzzleLauncher.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/camera/Camera.h"
#include "host/core/TypeName.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/iso/IsoProjection.h"
#include "support/WorldFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Bus = Velmora::GrandCentralDispatch;
using Velmora::GameState;

// Brings the game up past its first engine, starts a board by name and then either plays it with
// scripted touches or stops it step by step. Listeners on the bus write the states of the board
// engine and of the puzzle engine around it into one list, and count the solved broadcasts.
// BootIntoBoard has to run before a test uses Engine(), because that reads the game manager's
// current engine. Tile positions are turned into screen points, so the touches take the same way
// as a player's finger.
class StandalonePuzzle : public Testing::WorldFixture {
 protected:
  StandalonePuzzle() {
    // The boot passes the main menu, which reports the visit.
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    // Each engine writes its own prefix into the shared list, which keeps the order between the
    // two visible.
    Bus::RegisterBroadcastListener<Play::IsoPuzzleSecondaryEngine, GameState>(
        Host::Delegate<void(GameState)>([this](GameState s) { lifecycle.push_back(std::string("board ") + ToText(s)); }));
    Bus::RegisterBroadcastListener<Play::IsoPuzzleEngine, GameState>(
        Host::Delegate<void(GameState)>([this](GameState s) { lifecycle.push_back(std::string("engine ") + ToText(s)); }));
  }

  // Returns void because the ASSERT macros need that.
  void BootIntoBoard(const std::string& name) {
    Velmora::GameBoot::LoadFirstScene(*world);
    ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
    // The game manager reset the bus when it woke: listen again.
    lifecycle.clear();
    // This has to happen before StartBoard, or the board's Init and Start would be missed.
    Bus::RegisterBroadcastListener<Play::IsoPuzzleSecondaryEngine, GameState>(
        Host::Delegate<void(GameState)>([this](GameState s) { lifecycle.push_back(std::string("board ") + ToText(s)); }));
    Bus::RegisterBroadcastListener<Play::IsoPuzzleEngine, GameState>(
        Host::Delegate<void(GameState)>([this](GameState s) { lifecycle.push_back(std::string("engine ") + ToText(s)); }));
    Bus::RegisterBroadcastListener<Play::IPuzzleSolved>(Host::Action([this] { ++solved; }));
    ASSERT_TRUE(Play::StandalonePuzzleLauncher::StartBoard(name));
    // StartBoard returning true means the request was accepted; the board is up some frames later,
    // so the world is stepped for up to 900 more.
    ASSERT_TRUE(world->StepUntil([] { return Play::StandalonePuzzleLauncher::BoardRunning(); }, 60 * 15, Testing::FrameStep));
  }

  // The bare pointer does not keep the engine alive and is null while an engine of another type is
  // current.
  static Play::IsoPuzzleEngine* Engine() { return Velmora::GameManager::GetCurrentEngine<Play::IsoPuzzleEngine>().get(); }
  // Adding half a tile on x and z moves the point from the tile's corner to the middle of its top,
  // so a touch does not land on an edge between two tiles. The cell must exist in the grid. The
  // point holds for the camera as it stands at the time of the call.
  static Host::Vector2 TilePoint(Iso::IsoGrid* grid, Host::Vector2Int cell) {
    const Host::Vector3 top = grid->GetGridCell(cell)->tile->SurfacePosition() + Host::Vector3(0.5f, 0, 0.5f);
    return Host::Camera::main()->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(top)).xy();
  }

  std::vector<std::string> lifecycle;
  // A count instead of a flag, so a win announced twice would show.
  int solved = 0;
};

TEST_F(StandalonePuzzle, ScriptedDragsThroughTheRealInputSolveTheBoard) {
  ASSERT_TRUE(Host::AudioCatalogue::Load("Audio/BoardSounds"));
  BootIntoBoard("Moving Day");
  // The board engine is up before the engine around it reports Init.
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"board Init", "board Start", "engine Init", "engine Start"}));
  Play::PlayableIsoPuzzleController* board = Engine()->BoardEngine()->PuzzleController();
  ASSERT_NE(board, nullptr);
  Iso::IsoGrid* floor = board->FloorGrids().front();

  auto script = std::make_shared<Host::ScriptedTouchSource>();
  // Stroke frames count from here; the boot has already used up many frames of the world.
  script->SetStartFrame(world->time().frameCount);
  // Each finger goes down on the piece, slides 30 frames a tile (the drag begins while it is still
  // over the first tile) and lifts on the target.
  auto& first = script->AddStroke(0);
  // Down at frame 2, held until 5, one tile further at 35, on the target at 65 and lifted at 68.
  first.At(2, TilePoint(floor, {0, 0})).At(5, TilePoint(floor, {0, 0})).At(35, TilePoint(floor, {1, 0}));
  first.At(65, TilePoint(floor, {2, 0})).At(68, TilePoint(floor, {2, 0}));
  auto& second = script->AddStroke(1);
  // The second finger goes down at 80, 12 frames after the first one lifts, so the two drags do
  // not overlap.
  second.At(80, TilePoint(floor, {0, 2})).At(83, TilePoint(floor, {0, 2})).At(113, TilePoint(floor, {1, 2}));
  second.At(143, TilePoint(floor, {2, 2})).At(146, TilePoint(floor, {2, 2}));
  Host::Input::SetSource(script);
  // The last touch ends at frame 146, which leaves 14 frames for the drop and the win to be
  // handled.
  Frames(160);

  // The piece pressed at (0, 0) was dragged two tiles along x, so its root moves from x 0 to 2
  // while y stays.
  EXPECT_EQ(board->GetGamePieceByName("Ottoman")->RootPos(), (Host::Vector2Int{2, 0}));
  EXPECT_EQ(board->GetGamePieceByName("Table")->RootPos(), (Host::Vector2Int{2, 2}));
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
  // The stand-alone board sounds as a hard board: slides while dragging, a drop at each set-down.
  EXPECT_EQ(Host::AudioLog::Matching("SoundGroups: Play 'Shell Tile Drop Onto Rock'").size(), 2u);
  // Two set-downs give exactly two drops, but slides are checked just for being there, as their
  // number is not fixed by the script.
  EXPECT_FALSE(Host::AudioLog::Matching("SoundGroups: Play 'Slide Shell on Hard Surface'").empty());
}

TEST_F(StandalonePuzzle, AnEmptySceneNameRunsInTheDefaultSceneAndStoppingSavesThenReleases) {
  BootIntoBoard("Moving Day");
  Play::IsoPuzzleSecondaryEngine* boardEngine = Engine()->BoardEngine();
  EXPECT_EQ(boardEngine->DefaultScene(), "Puzzle Default");
  // An ASSERT, because front() on an empty list would be undefined.
  ASSERT_EQ(boardEngine->LoadedScenes().size(), 1u);
  EXPECT_EQ(boardEngine->LoadedScenes().front().name(), "Puzzle Default");
  EXPECT_EQ(world->GetActiveScene().name(), "Puzzle Default");
  EXPECT_TRUE(boardEngine->Specs()->InitialPuzzleState == std::nullopt) << "a stand-alone board never restores a save";

  // Drops the start-up entries, so the list compared below holds the stop sequence alone.
  lifecycle.clear();
  // Despite its name, this turns true when the controller is still registered while Save is sent.
  bool releasedAfterSave = false;
  // The registration has to be sampled inside the broadcast, as it is gone by the time the frames
  // below have run.
  Bus::RegisterBroadcastListener<Play::IsoPuzzleSecondaryEngine, GameState>(Host::Delegate<void(GameState)>([&](GameState s) {
    if (s == GameState::Save) releasedAfterSave = Bus::IsRequestRegistered<Play::IPlayableIsoPuzzle>();
  }));
  // This shared pointer keeps the engine alive while it stops.
  auto engine = Velmora::GameManager::CurrentEngine();
  auto stop = engine->StopEngine();
  auto* host = Velmora::AsyncManager::Instance();
  // The stop is a routine that runs over frames once the AsyncManager has it. Running it directly,
  // not through an engine switch, keeps a new engine's events out of the list.
  host->StartCoroutine(stop);
  Frames(5);
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"board Stop", "board Save", "engine Stop"}));
  EXPECT_TRUE(releasedAfterSave) << "the controller is still registered while Save goes out";
  EXPECT_FALSE(Bus::IsRequestRegistered<Play::IPlayableIsoPuzzle>()) << "and released after";
  EXPECT_EQ(boardEngine->PuzzleController(), nullptr);
}

TEST_F(StandalonePuzzle, AnUnknownBoardNameIsRefusedWithAReason) {
  Velmora::GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  // The game is fully up at this point, so the refusal comes from the name and not from a missing
  // game manager.
  EXPECT_FALSE(Play::StandalonePuzzleLauncher::StartBoard("No Such Room"));
  EXPECT_TRUE(Host::Log::Contains("No puzzle named 'No Such Room' could be loaded."));
}

TEST_F(StandalonePuzzle, TheCommandLineRunPlaysATouchScriptFileToTheWin) {
  // Nothing is booted beforehand, unlike in the other tests: Run has to bring the game up from the
  // bare world itself.
  Play::StandalonePuzzleLauncher::Options options;
  options.board = "Moving Day";
  options.touches = std::string(VELMORA_FIXTURES_DIR) + "/Input/MovingDay.json";
  EXPECT_EQ(Play::StandalonePuzzleLauncher::Run(*world, options), 0);
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
  // The board name stays valid, so the exit code 1 comes from the touch script's path. This second
  // run uses the world in which the first one was played.
  options.touches = std::string(VELMORA_FIXTURES_DIR) + "/Input/NoSuchScript.json";
  EXPECT_EQ(Play::StandalonePuzzleLauncher::Run(*world, options), 1);
  EXPECT_TRUE(Host::Log::Contains("The touch script '" + options.touches + "' does not exist."));
}

}  // namespace
