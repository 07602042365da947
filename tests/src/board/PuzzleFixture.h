// A board fixture that runs the playable controller on an authored puzzle, with a stand-in for the
// drag controller's selected-piece manager and recorders of the controller's broadcasts.
#pragma once

#include "board/BoardKeys.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "host/resources/Resources.h"
#include "src/board/BoardFixture.h"

namespace Testing {

namespace Play = Velmora::Logic::Iso::Puzzle;
using Velmora::PlayerAction;

// The fixture is itself the selected-piece manager: it answers the request with its own address
// and keeps the target in a plain field that tests can read or set.
class PuzzleFixture : public BoardFixture, public Play::IPersistentTargetManager {
 public:
  // The base constructor has already run and reset the bus, so these handlers add to the board's
  // own.
  PuzzleFixture() {
    Bus::RegisterRequest<Play::IPersistentTargetManager>({this, &PuzzleFixture::Manager});
    Bus::RegisterBroadcastListener<Play::IPerformedPlayerAction, PlayerAction, Iso::IsoPolyomino*>({this, &PuzzleFixture::OnPerformed});
    Bus::RegisterBroadcastListener<Play::IPuzzleSolved>({this, &PuzzleFixture::OnSolved});
    Bus::RegisterBroadcastListener<Play::IIndicateIllegalPlacement>({this, &PuzzleFixture::OnIllegal});
  }
  // The controller is released while the board's and this fixture's handlers are still registered.
  // The base destructor resets the bus afterwards.
  ~PuzzleFixture() override { controller.Release(); }

  // Loads the puzzle, runs the engine's Init step and the frame after it.
  void Start(const std::string& path, const Play::PuzzleState* state = nullptr) {
    // The shared pointer is kept in a member, so the asset outlives this call and stays valid for
    // the controller during the test.
    asset = Host::Resources::Load<Play::PuzzleAsset>(path);
    ASSERT_NE(asset, nullptr) << path;
    // The steps follow the order of a game start: the controller is initialised, given its puzzle
    // and optional saved state, then told of the Init state. The closing frame lets work left for
    // the next update run before the test looks.
    controller.Init();
    controller.LoadPuzzleData(asset, state);
    controller.HandleGameStateInit();
    Frame();
  }
  Iso::IsoPolyomino* Piece(const std::string& name) { return controller.GetGamePieceByName(name); }
  // Null when the controller has no floor grid, so it can also be called before Start.
  Iso::FloorGrid* Floor() { return controller.FloorGrids().empty() ? nullptr : controller.FloorGrids().front(); }
  std::vector<std::string> TakePerformed() { return std::exchange(performed_, {}); }

  Iso::IsoPolyomino* PersistentTarget() const override { return target; }
  void SetPersistentTarget(Iso::IsoPolyomino* piece) override { target = piece; }
  void ClearPersistentTarget() override { target = nullptr; }

  Play::PlayableIsoPuzzleController controller;
  std::shared_ptr<const Play::PuzzleAsset> asset;
  Iso::IsoPolyomino* target = nullptr;
  int solved = 0;
  // Counts broadcasts since the fixture was built; nothing resets it, so a test that acts twice
  // sees the sum.
  int illegal = 0;

 private:
  Play::IPersistentTargetManager* Manager() { return this; }
  void OnPerformed(PlayerAction action, Iso::IsoPolyomino* piece) {
    // Gives entries such as "Place:Rug", or "Place:null" when no piece came with the action.
    performed_.push_back(Velmora::ToText(action) + ":" + (piece ? piece->Name() : std::string("null")));
  }
  void OnSolved() { ++solved; }
  void OnIllegal() { ++illegal; }
  std::vector<std::string> performed_;
};

}  // namespace Testing
