// A world with the bus stand-ins a board needs: a drag controller that remembers the lifted piece,
// an async host for board routines, the board settings, and a recorder of the grids' broadcasts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/grid/BoardSettings.h"
#include "board/grid/FloorGrid.h"
#include "framework/InstancesTracker.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/shapes/PolyominoFactory.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "support/WorldFixture.h"

namespace Testing {

namespace Iso = Velmora::Logic::Iso;
using Bus = Velmora::GrandCentralDispatch;

// Stands in for the services that board code asks for over the bus. Requests are answered from the
// public fields below, so a test steers the board by setting a field and reads back what the board
// broadcast.
class BoardFixture : public WorldFixture {
 protected:
  // The reset comes first, so the handlers registered after it survive. The coroutine host must
  // also exist before board code can ask for a routine.
  BoardFixture() {
    Bus::Init();
    host_ = world->CreateObject("async host")->AddComponent<Host::Component>();
    // This handler and those below are bound to the fixture's own address, which is why the
    // destructor has to take them off the bus.
    Bus::RegisterRequest<Velmora::IStartCoroutine, std::shared_ptr<Host::IEnumerator>, Host::RoutineHandle>({this, &BoardFixture::StartRoutine});
    Bus::RegisterRequest<Iso::IActiveObjectManager, Iso::IActiveObject*>({this, &BoardFixture::Active});
    Bus::RegisterBroadcastListener<Iso::IActiveObjectManager, Iso::IsoPolyomino*>({this, &BoardFixture::OnActive});
    Bus::RegisterRequest<Iso::IBoardSettings, Iso::BoardSettings*>({this, &BoardFixture::Settings});
    Bus::RegisterBroadcastListener<Iso::IIsoGrid, Iso::IsoPolyomino*, Iso::IISoGridAction>({this, &BoardFixture::OnGrid});
  }
  // Runs before the members and the world are destroyed, so the bus holds no handler into a dead
  // fixture.
  ~BoardFixture() override { Bus::Init(); }

 public:
  // A floor grid of w x h tiles at iso (x, 0, y), built; the listed cells get invalid tiles.
  Iso::FloorGrid* MakeGrid(const std::string& name, int w, int h, std::vector<Host::Vector2Int> invalid = {}) {
    // Tiles are created row by row under a holder object. With w = 3 and h = 2 the last is "Tile
    // 2,1" at iso (2, 0, 1): the grid's y is the third iso component.
    auto* object = world->CreateObject(name);
    auto* grid = object->AddComponent<Iso::FloorGrid>();
    auto* tiles = world->CreateObject("Tiles", &object->transform());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* tile = world->CreateObject("Tile " + std::to_string(x) + "," + std::to_string(y), &tiles->transform())
                         ->AddComponent<Iso::PuzzleTile>();
        tile->SetIsoPosition({static_cast<float>(x), 0, static_cast<float>(y)});
        // An invalid cell outside w x h matches no tile and is silently ignored.
        for (auto p : invalid)
          if (p == Host::Vector2Int{x, y}) tile->isValid = false;
      }
    grid->tiles = Host::Handle<Host::GameObject>(tiles);
    grid->gridDimensions = {w, h};
    // Comes last, once the tiles, their validity and the dimensions are in place.
    grid->BuildGrid();
    return grid;
  }

  // A selectable piece with one cell object per cell of its shape; the stack rules name target templates.
  Iso::IsoPolyomino* MakePiece(const std::string& name, Iso::PolyominoType type, Iso::PolyShape shape,
                               std::vector<std::string> mayStandOn = {}) {
    auto* object = world->CreateObject(name);
    auto* piece = object->AddComponent<Iso::IsoPolyomino>();
    piece->polyominoType = type;
    piece->shape = shape;
    // The shape has to be set before the cell objects are made, since their number is taken from
    // its cell count.
    piece->SetPolyomino(Iso::PolyominoFactory::MakePolyomino(type, shape));
    piece->SetIsSelectable(true);
    // Each target adds one rule that starts with the piece's own name. An empty list leaves the
    // piece without stack rules.
    for (const auto& target : mayStandOn) piece->stackData.push_back({name, target, {}, false});
    for (int i = 0; i < piece->GetPolyomino()->Count(); ++i)
      world->CreateObject("Cell " + std::to_string(i), &object->transform())->AddComponent<Iso::IsoCell>();
    return piece;
  }
  Iso::IsoPolyomino* Mono(const std::string& name, std::vector<std::string> mayStandOn = {}) {
    return MakePiece(name, Iso::PolyominoType::Monomino, Iso::PolyShape::O, std::move(mayStandOn));
  }

  // "Name:Action" of every IIsoGrid broadcast since the last call.
  std::vector<std::string> TakeGridLog() { return std::exchange(gridLog_, {}); }
  // Joins the points in stored order with no separator, so two pieces compare equal only if their
  // cells come in the same order.
  static std::string Cells(const Iso::IsoPolyomino* p) {
    std::string s;
    for (auto c : p->GetPolyomino()->Points()) s += c.ToString();
    return s;
  }
  // The cell is dereferenced unchecked, so p must be a position for which the grid returns one.
  static std::string StackAt(Iso::IsoGrid* g, Host::Vector2Int p) { return g->GetGridCell(p)->PrintStackContents(); }

  // The bus hands out the address of this object, so a change made in a test shows at the next
  // read through that pointer.
  Iso::BoardSettings settings;
  // Written by the active-piece broadcast and returned by the active-object request, which closes
  // the loop a drag controller would. Null means nothing is lifted, and a test may also set it
  // directly.
  Iso::IsoPolyomino* lifted = nullptr;

 private:
  Host::RoutineHandle StartRoutine(std::shared_ptr<Host::IEnumerator> r) { return host_->StartCoroutine(std::move(r)); }
  Iso::IActiveObject* Active() { return lifted; }
  void OnActive(Iso::IsoPolyomino* piece) { lifted = piece; }
  Iso::BoardSettings* Settings() { return &settings; }
  // A broadcast without a piece is still recorded, under the name "null".
  void OnGrid(Iso::IsoPolyomino* piece, Iso::IISoGridAction action) {
    gridLog_.push_back((piece ? piece->Name() : std::string("null")) + ":" + Iso::ToText(action));
  }

  Host::Component* host_ = nullptr;
  std::vector<std::string> gridLog_;
};

}  // namespace Testing
