// What one frame of a busy board costs: 12 pieces on the 8 x 8 hall, one finger held down on the rug
// and circling it through three tiles (6 frames per tile), the board dressed as the window dresses it.
// Per frame: the logic alone (World::Step), the logic plus the headless draw list, and the heap
// allocations of each. Two more boards show how the cost grows: the same board with 1,000 idle
// objects in another loaded scene, and the board with twice the pieces.
//
// `bench_FrameBench --probe KIND FRAMES` runs no benchmark: it warms the board up, then plays FRAMES
// frames of KIND (logic, idle, draw, window, crowd) with callgrind's collection switched on around
// them only, for tools/callgrind-frame. The window kind draws into a 1280 x 720 offscreen window (the
// software renderer the screenshot tests use); the crowd kind is the logic frame with the 1,000 idle
// objects loaded.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "board/drawing/BoardArt.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "framework/AsyncManager.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/input/TouchSource.h"
#include "host/iso/IsoProjection.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"
#include "host/window/SceneDrawList.h"
#include "host/window/Window.h"
#include "input/GestureFactory.h"
#include "support/AllocationCounter.h"
#include "support/PerFrame.h"
#include "support/ProbeMain.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Bus = Velmora::GrandCentralDispatch;

constexpr float FrameStep = 1.0f / 60.0f;
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;
constexpr int FramesPerTile = 6;
constexpr int WarmUpFrames = 120;
constexpr int WindowWarmUpFrames = 10;

// One finger that goes down on the first point, is held still a few frames, then circles through
// the points forever, FramesPerTile frames from one to the next, and never lifts.
class CirclingFinger : public Host::TouchSource {
 public:
  CirclingFinger(std::vector<Host::Vector2> points, std::int64_t startFrame) : points_(std::move(points)), start_(startFrame) {}

  Host::InputFrame Sample(std::int64_t frame, double /*realTime*/) override {
    Host::InputFrame result;
    if (!down_ || frame < start_) return result;
    const std::int64_t rel = frame - start_;
    Host::Touch touch;
    touch.position = PositionAt(rel);
    touch.deltaPosition = rel > 0 ? touch.position - PositionAt(rel - 1) : Host::Vector2{};
    touch.phase = rel == 0                                  ? Host::TouchPhase::Began
                  : touch.deltaPosition == Host::Vector2{} ? Host::TouchPhase::Stationary
                                                           : Host::TouchPhase::Moved;
    result.touches.push_back(touch);
    return result;
  }
  // An idle board: the finger stays up.
  void Lift() { down_ = false; }

 private:
  static constexpr std::int64_t Hold = 3;
  Host::Vector2 PositionAt(std::int64_t rel) const {
    if (rel <= Hold) return points_.front();
    const std::int64_t t = (rel - Hold) % (FramesPerTile * static_cast<std::int64_t>(points_.size()));
    const std::size_t from = static_cast<std::size_t>(t / FramesPerTile);
    const Host::Vector2 a = points_[from], b = points_[(from + 1) % points_.size()];
    return a + (b - a) * (static_cast<float>(t % FramesPerTile) / FramesPerTile);
  }

  std::vector<Host::Vector2> points_;
  std::int64_t start_ = 0;
  bool down_ = true;
};

// The default puzzle scene with a fixture board started in it, the gesture layer, the board art the
// window installs, and the finger on the rug.
class FrameBoard {
 public:
  FrameBoard(const std::string& puzzle, int idleObjects) {
    // Each case starts from a fresh process state: scene singletons of a finished case are gone for good.
    Host::Statics::ResetAll();
    // FRAME_BENCH_LOG=1 shows the game's log, to see why a board did not start.
    Host::Log::SetEcho(std::getenv("FRAME_BENCH_LOG") != nullptr);
    Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
    world_ = std::make_unique<Host::World>();
    Bus::Init();
    Host::Screen::SetSize(ScreenWidth, ScreenHeight);
    factory_ = std::make_unique<Velmora::Input::GestureFactory>();
    Iso::BoardArt::InstallFor(*world_);
    if (!Velmora::AsyncManager::Instance()) { Fail("no async manager"); return; }
    auto load = world_->LoadSceneAsync("Puzzle Default", Host::LoadSceneMode::Additive);
    world_->Step(FrameStep);
    if (!load->isDone() || load->failed()) { Fail("the puzzle scene did not load"); return; }
    if (idleObjects > 0) AddIdleScene(idleObjects);
    const auto asset = Host::Resources::Load<Play::PuzzleAsset>("Puzzles/" + puzzle);
    if (!asset) { Fail("no puzzle " + puzzle); return; }
    controller_.Init();
    controller_.LoadPuzzleData(asset, nullptr);
    controller_.HandleGameStateInit();
    world_->StepFrames(3, FrameStep);
    Iso::FloorGrid* floor = controller_.FloorGrids().empty() ? nullptr : controller_.FloorGrids().front();
    if (!floor || !Host::Camera::main()) { Fail("no floor or camera"); return; }
    for (const auto& [name, piece] : Pieces())
      if (!piece->IsPlaced()) { Fail("piece " + name + " is not on the board"); return; }
    std::vector<Host::Vector2> points;
    for (const Host::Vector2Int cell : {Host::Vector2Int{1, 1}, Host::Vector2Int{2, 1}, Host::Vector2Int{2, 2}}) {
      const Iso::IsoGridCell* c = floor->GetGridCell(cell);
      if (!c || !c->tile) { Fail("no tile under the finger"); return; }
      const Host::Vector3 top = c->tile->SurfacePosition() + Host::Vector3(0.5f, 0, 0.5f);
      points.push_back(Host::Camera::main()->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(top)).xy());
    }
    finger_ = std::make_shared<CirclingFinger>(std::move(points), world_->time().frameCount + 1);
    Host::Input::SetSource(finger_);
    world_->StepFrames(WarmUpFrames, FrameStep);
    rug_ = controller_.GetGamePieceByName("Table");
    if (!rug_ || rug_->IsStable()) { Fail("the finger did not lift the table"); return; }
  }
  ~FrameBoard() {
    Host::Window::Close();
    Host::Input::SetSource(nullptr);
    controller_.Release();
    world_.reset();
    factory_.reset();
    Bus::Init();
  }

  const std::string& error() const { return error_; }
  void LiftFinger() {
    finger_->Lift();
    world_->StepFrames(WarmUpFrames, FrameStep);
  }
  void Logic() { world_->Step(FrameStep); }
  void LogicAndDrawList() {
    world_->Step(FrameStep);
    benchmark::DoNotOptimize(drawList_.Build(*world_, ScreenWidth, ScreenHeight).size());
  }
  // The list's first frames make the storage later frames reuse.
  void WarmUpDrawList() {
    for (int i = 0; i < WarmUpFrames; ++i) LogicAndDrawList();
  }
  bool OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Host::WindowOptions options;
    options.width = ScreenWidth;
    options.height = ScreenHeight;
    options.offscreen = true;
    options.mute = true;
    if (!Host::Window::Open(options)) return false;
    // The window's first frames create what later frames reuse.
    for (int i = 0; i < WindowWarmUpFrames; ++i) WindowFrame();
    return true;
  }
  void WindowFrame() { Host::Window::RunFrame(*world_, FrameStep); }

 private:
  std::vector<std::pair<std::string, Iso::IsoPolyomino*>> Pieces() {
    std::vector<std::pair<std::string, Iso::IsoPolyomino*>> out;
    for (Iso::IsoPolyomino* piece : world_->FindObjectsOfType<Iso::IsoPolyomino>()) out.emplace_back(piece->Name(), piece);
    return out;
  }
  // Objects that do nothing, each with a component, in a scene of their own.
  void AddIdleScene(int count) {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
      objects.push_back({{"name", "Idle " + std::to_string(i)}, {"components", {{{"type", "IsoTransform"}}}}});
    world_->BuildScene("Idle", "bench/Idle", {{"objects", objects}}, Host::LoadSceneMode::Additive);
  }
  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

  std::unique_ptr<Host::World> world_;
  std::unique_ptr<Velmora::Input::GestureFactory> factory_;
  Play::PlayableIsoPuzzleController controller_;
  std::shared_ptr<CirclingFinger> finger_;
  Host::SceneDrawList drawList_;  // kept, as the window keeps its own
  Iso::IsoPolyomino* rug_ = nullptr;
  std::string error_;
};

void BM_BoardLogic(benchmark::State& state) {
  FrameBoard board("Frame Board", 0);
  Bench::PerFrame(state, board.error(), [&] { board.Logic(); });
}
BENCHMARK(BM_BoardLogic);

void BM_IdleBoardLogic(benchmark::State& state) {
  FrameBoard board("Frame Board", 0);
  board.LiftFinger();
  Bench::PerFrame(state, board.error(), [&] { board.Logic(); });
}
BENCHMARK(BM_IdleBoardLogic);

void BM_BoardLogicAndDrawList(benchmark::State& state) {
  FrameBoard board("Frame Board", 0);
  board.WarmUpDrawList();
  Bench::PerFrame(state, board.error(), [&] { board.LogicAndDrawList(); });
}
BENCHMARK(BM_BoardLogicAndDrawList);

// The board frame may grow by at most a tenth with 1,000 idle objects loaded elsewhere.
void BM_BoardLogicWithIdleScene(benchmark::State& state) {
  FrameBoard board("Frame Board", 1000);
  Bench::PerFrame(state, board.error(), [&] { board.Logic(); });
}
BENCHMARK(BM_BoardLogicWithIdleScene);

void BM_BoardLogicAndDrawListWithIdleScene(benchmark::State& state) {
  FrameBoard board("Frame Board", 1000);
  board.WarmUpDrawList();
  Bench::PerFrame(state, board.error(), [&] { board.LogicAndDrawList(); });
}
BENCHMARK(BM_BoardLogicAndDrawListWithIdleScene);

// Twice the pieces: the frame may grow at most linearly.
void BM_DoubleBoardLogic(benchmark::State& state) {
  FrameBoard board("Frame Board Double", 0);
  Bench::PerFrame(state, board.error(), [&] { board.Logic(); });
}
BENCHMARK(BM_DoubleBoardLogic);

void BM_DoubleBoardLogicAndDrawList(benchmark::State& state) {
  FrameBoard board("Frame Board Double", 0);
  board.WarmUpDrawList();
  Bench::PerFrame(state, board.error(), [&] { board.LogicAndDrawList(); });
}
BENCHMARK(BM_DoubleBoardLogicAndDrawList);

// The probe for callgrind: only the measured frames are collected.
int Probe(std::string_view kind, int frames) {
  FrameBoard board("Frame Board", kind == "crowd" ? 1000 : 0);
  if (!board.error().empty()) {
    std::fprintf(stderr, "probe: %s\n", board.error().c_str());
    return 1;
  }
  void (FrameBoard::*frame)() = nullptr;
  if (kind == "logic" || kind == "crowd") {
    frame = &FrameBoard::Logic;
  } else if (kind == "idle") {
    board.LiftFinger();
    frame = &FrameBoard::Logic;
  } else if (kind == "draw") {
    frame = &FrameBoard::LogicAndDrawList;
    board.WarmUpDrawList();
  } else if (kind == "window") {
    if (!board.OpenWindow()) {
      std::fprintf(stderr, "probe: the offscreen window did not open\n");
      return 1;
    }
    frame = &FrameBoard::WindowFrame;
  } else {
    std::fprintf(stderr, "probe: unknown kind '%.*s' (logic, idle, draw, window, crowd)\n", static_cast<int>(kind.size()), kind.data());
    return 2;
  }
  Bench::ResetAllocations();
  Bench::CountAllocations(true);
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < frames; ++i) (board.*frame)();
  CALLGRIND_TOGGLE_COLLECT;
  Bench::CountAllocations(false);
  std::printf("probe %.*s: %d frames, %ld allocations\n", static_cast<int>(kind.size()), kind.data(), frames, Bench::Allocations());
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Bench::MainWithProbe(argc, argv, "logic|idle|draw|window|crowd", &Probe); }
