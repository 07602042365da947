// A puzzle played through the real input: the default puzzle scene, the gesture layer over a
// 1000 x 1000 pixel screen, a scripted touch source, and the playable board controller doing what the
// board engine does for it (Init, load, the engine's Init step). Helpers turn tiles into screen points
// and write touch strokes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/BoardKeys.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoTile.h"
#include "board/play/IsoDragController.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "framework/AsyncManager.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/input/Screen.h"
#include "host/iso/IsoProjection.h"
#include "host/resources/Resources.h"
#include "input/GestureFactory.h"
#include "input/GestureState.h"
#include "support/WorldFixture.h"

namespace Testing {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Bus = Velmora::GrandCentralDispatch;
using Velmora::PlayerAction;
using Velmora::Input::GestureState;

class PlayFixture : public WorldFixture {
 protected:
  PlayFixture() {
    Bus::Init();
    Host::Screen::SetSize(1000, 1000);
    script = std::make_shared<Host::ScriptedTouchSource>();
    Host::Input::SetSource(script);
    factory = std::make_unique<Velmora::Input::GestureFactory>();
    Bus::RegisterBroadcastListener<Play::IPerformedPlayerAction, PlayerAction, Iso::IsoPolyomino*>({this, &PlayFixture::OnPerformed});
    Bus::RegisterBroadcastListener<Play::IPuzzleSolved>({this, &PlayFixture::OnSolved});
    Bus::RegisterBroadcastListener<Play::IIndicateIllegalPlacement>({this, &PlayFixture::OnIllegal});
    Bus::RegisterBroadcastListener<Iso::IsoDragController, GestureState>({this, &PlayFixture::OnDragState});
  }
  ~PlayFixture() override {
    controller.Release();
    world.reset();
    factory.reset();
    Bus::Init();
  }

  // Loads the scene and the puzzle and runs until the pieces stand on the board.
  void StartPuzzle(const std::string& puzzle, const std::string& scene = "Puzzle Default") {
    ASSERT_NE(Velmora::AsyncManager::Instance(), nullptr);
    auto op = world->LoadSceneAsync(scene, Host::LoadSceneMode::Additive);
    Frame();
    ASSERT_TRUE(op->isDone() && !op->failed()) << scene;
    asset = Host::Resources::Load<Play::PuzzleAsset>("Puzzles/" + puzzle);
    ASSERT_NE(asset, nullptr) << puzzle;
    controller.Init();
    controller.LoadPuzzleData(asset, nullptr);
    controller.HandleGameStateInit();
    Frames(3);
    drag = world->FindObjectOfType<Iso::IsoDragController>();
    ASSERT_NE(drag, nullptr);
  }

  Iso::IsoPolyomino* Piece(const std::string& name) { return controller.GetGamePieceByName(name); }
  Iso::IsoGrid* Floor() { return controller.FloorGrids().empty() ? nullptr : controller.FloorGrids().front(); }

  // The screen point (pixels) of the middle of a tile's top face: the ray through it hits that tile,
  // and a piece cell standing on the tile covers it.
  Host::Vector2 TilePoint(Iso::IsoGrid* grid, Host::Vector2Int cell) {
    const Iso::IsoGridCell* c = grid->GetGridCell(cell);
    if (!c || !c->tile) {
      ADD_FAILURE() << "no tile at " << cell.ToString();
      return {};
    }
    const Host::Vector3 top = c->tile->SurfacePosition() + Host::Vector3(0.5f, 0, 0.5f);
    return Host::Camera::main()->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(top)).xy();
  }

  // A finger that goes down on the first cell and slides through the others, `framesPerTile` frames
  // from tile to tile, held still a few frames at each end; returns the frame after it lifts.
  std::int64_t DragThrough(Iso::IsoGrid* grid, std::vector<Host::Vector2Int> cells, std::int64_t startFrame, int framesPerTile = 6) {
    auto& stroke = script->AddStroke(nextFinger_++);
    std::int64_t frame = startFrame;
    stroke.At(frame, TilePoint(grid, cells.front()));
    frame += 3;
    stroke.At(frame, TilePoint(grid, cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i) {
      frame += framesPerTile;
      stroke.At(frame, TilePoint(grid, cells[i]));
    }
    frame += 3;
    stroke.At(frame, TilePoint(grid, cells.back()));
    return frame + 1;
  }
  std::int64_t Tap(Host::Vector2 at, std::int64_t frame) {
    auto& stroke = script->AddStroke(nextFinger_++);
    stroke.At(frame, at);
    stroke.At(frame + 2, at);
    return frame + 3;
  }
  // Plays the script (frames relative to the start of the world) and a few frames more.
  void PlayTo(std::int64_t frame) {
    while (world->time().frameCount < frame + 5) Frame();
  }

  std::vector<std::string> TakePerformed() { return std::exchange(performed_, {}); }
  std::vector<std::string> TakeDragStates() { return std::exchange(dragStates_, {}); }

  std::shared_ptr<Host::ScriptedTouchSource> script;
  std::unique_ptr<Velmora::Input::GestureFactory> factory;
  Play::PlayableIsoPuzzleController controller;
  std::shared_ptr<const Play::PuzzleAsset> asset;
  Iso::IsoDragController* drag = nullptr;
  int solved = 0;
  int illegal = 0;

 private:
  void OnPerformed(PlayerAction action, Iso::IsoPolyomino* piece) {
    performed_.push_back(Velmora::ToText(action) + ":" + (piece ? piece->Name() : std::string("null")));
  }
  void OnSolved() { ++solved; }
  void OnIllegal() { ++illegal; }
  void OnDragState(GestureState state) { dragStates_.push_back(ToText(state)); }

  std::vector<std::string> performed_;
  std::vector<std::string> dragStates_;
  int nextFinger_ = 0;
};

}  // namespace Testing
