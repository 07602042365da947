// The board's hot paths on the largest test board (8 x 8, thirteen pieces, six stacks): one
// placement test, one move of a lifted stack (test, graphics and broadcasts included) and one full
// solution check.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/grid/BoardSettings.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/GridKeys.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Bus = Velmora::GrandCentralDispatch;

// A running Hall puzzle with the stand-ins the board asks the bus for.
struct Hall {
  // The order matters: the handlers use host and point at this object, so the world and host are
  // made first, and the handlers are registered before the controller starts and can ask the bus
  // for them.
  Hall() {
    Host::Log::SetEcho(false);
    Host::Resources::AddRoot("tests/fixtures");
    world = std::make_unique<Host::World>();
    host = world->CreateObject("async host")->AddComponent<Host::Component>();
    Bus::Init();
    Bus::RegisterRequest<Velmora::IStartCoroutine, Host::Routine, Host::RoutineHandle>({this, &Hall::StartRoutine});
    Bus::RegisterRequest<Iso::IActiveObjectManager, Iso::IActiveObject*>({this, &Hall::Active});
    Bus::RegisterBroadcastListener<Iso::IActiveObjectManager, Iso::IsoPolyomino*>({this, &Hall::OnActive});
    Bus::RegisterRequest<Iso::IBoardSettings, Iso::BoardSettings*>({this, &Hall::Settings});
    controller.Init();
    controller.LoadPuzzleData(Host::Resources::Load<Play::PuzzleAsset>("Puzzles/Hall"), nullptr);
    controller.HandleGameStateInit();
    world->Step(1.0f / 60.0f);
    // front() needs a puzzle with at least one floor grid. The pointers kept here are borrowed
    // from the controller.
    grid = controller.FloorGrids().front();
    bench = controller.GetGamePieceByName("Bench");
  }
  // The controller is released while the world and the handlers still exist. The bus is then
  // initialised again because its handlers point at this Hall.
  ~Hall() {
    controller.Release();
    Bus::Init();
  }
  Host::RoutineHandle StartRoutine(Host::Routine r) { return host->StartCoroutine(r); }
  Iso::IActiveObject* Active() { return lifted; }
  // Keeps the piece last broadcast as active, and Active() hands it back to whoever asks; it is
  // null until the first broadcast.
  void OnActive(Iso::IsoPolyomino* p) { lifted = p; }
  Iso::BoardSettings* Settings() { return &settings; }

  // Declared before the controller, so it is destroyed after it.
  std::unique_ptr<Host::World> world;
  Host::Component* host = nullptr;
  Play::PlayableIsoPuzzleController controller;
  Iso::BoardSettings settings{true, false};
  Iso::IsoPolyomino* lifted = nullptr;
  Iso::FloorGrid* grid = nullptr;
  Iso::IsoPolyomino* bench = nullptr;
};

// The rug is lifted once, outside the timed loop, and stays where it is, so every pass repeats the
// same test. The result is read from the grid's selection state, where the test leaves it.
void BM_PlacementTest(benchmark::State& state) {
  Hall hall;
  auto* rug = hall.controller.GetGamePieceByName("Rug");
  hall.grid->TrySetItemUnstable(rug);  // lifts the rug with its lamp
  for (auto _ : state) {
    hall.grid->PerformGridPlacementTest(rug);
    benchmark::DoNotOptimize(hall.grid->activeSelectionState.currentPlacementTest.IsLegal());
  }
}
BENCHMARK(BM_PlacementTest);

void BM_MoveLiftedStack(benchmark::State& state) {
  Hall hall;
  // Gives this command a receiver that does nothing, since Hall registers none for it.
  Bus::RegisterCommand<Iso::IsoMovementController, Iso::IsoPolyomino*>([](Iso::IsoPolyomino*) {});
  auto* rug = hall.controller.GetGamePieceByName("Rug");
  hall.grid->TrySetItemUnstable(rug);
  int step = 1;
  for (auto _ : state) {
    // The sign flips before the move, so the passes ask for {-1, 0}, {1, 0}, {-1, 0} and so on,
    // and no two moves in a row are alike.
    step = -step;  // back and forth between two columns
    benchmark::DoNotOptimize(hall.grid->Move(rug, {step, 0}));
  }
}
BENCHMARK(BM_MoveLiftedStack);

// The checker is handed no board, yet hall must live through the loop, as it holds the running
// puzzle. The checker is built once, so its construction is not timed.
void BM_FullSolutionCheck(benchmark::State& state) {
  Hall hall;
  Play::IsoPuzzleSolutionChecker checker;
  for (auto _ : state) benchmark::DoNotOptimize(checker.CheckSolution()->PercentComplete());
}
BENCHMARK(BM_FullSolutionCheck);

}  // namespace

BENCHMARK_MAIN();
