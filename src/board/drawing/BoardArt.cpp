#include "board/drawing/BoardArt.h"

#include <cmath>
#include <vector>

#include "board/drawing/GridOverlayController.h"
#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/drawing/PuzzlePieceSkirtController.h"
#include "board/drawing/PuzzlePieceSkirtSprite.h"
#include "board/grid/BoardSortOrder.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoStackDataExtensions.h"
#include "board/grid/IsoTile.h"
#include "board/grid/WallGrid.h"
#include "board/play/IPersistentTargetManager.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Statics.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Logic::Iso {

namespace {

using Bus = GrandCentralDispatch;

constexpr const char* ArtName = "Art";
constexpr const char* WallBaseName = "Wall Base";

struct ArtState {
  bool changed = true;
  std::size_t floorGrids = 0, wallGrids = 0;
};
ArtState& S() {
  static ArtState state;
  static Host::StaticReset reset([] { state = ArtState{}; });
  return state;
}

void OnGridAction(IsoPolyomino*, IISoGridAction) { BoardArt::MarkChanged(); }
void OnPieceChanged(IsoPolyomino*) { BoardArt::MarkChanged(); }

// Listening again whenever a board appears: the game manager resets the bus when it wakes, which
// would silently leave the art deaf to the next board's changes. Removing first keeps it one each.
void Listen() {
  const Host::Delegate<void(IsoPolyomino*, IISoGridAction)> action(&OnGridAction);
  const Host::Delegate<void(IsoPolyomino*)> piece(&OnPieceChanged);
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>(action);
  Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>(piece);
  Bus::DeregisterBroadcastListener<Puzzle::IPersistentTargetManager, IsoPolyomino*>(piece);
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>(action);
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>(piece);
  Bus::RegisterBroadcastListener<Puzzle::IPersistentTargetManager, IsoPolyomino*>(piece);
}

// A piece's place in the list of loaded pieces; the list's length for a piece not in it.
int PieceIndex(const std::vector<IsoPolyomino*>& all, const IsoPolyomino& piece) {
  int index = 0;
  for (const IsoPolyomino* other : all) {
    if (other == &piece) break;
    ++index;
  }
  return index;
}

const WallGrid* WallOf(const IsoPolyomino& piece) { return dynamic_cast<const WallGrid*>(piece.TargetGrid()); }

// Walls facing the viewer across x (east) or across z (every other wall).
const char* WallFrame(const WallGrid& wall) { return wall.wallDirection == CompassDirection::East ? "Wall-East" : "Wall-North"; }
const char* WallBaseFrame(const WallGrid& wall) {
  return wall.wallDirection == CompassDirection::East ? "WallBase-East" : "WallBase-North";
}
const char* PieceFrame(const IsoPolyomino& piece) {
  const WallGrid* wall = WallOf(piece);
  if (!wall) return "Block";
  return wall->wallDirection == CompassDirection::East ? "Plaque-East" : "Plaque-North";
}

Host::Sprite* AddSprite(Host::GameObject& object, const char* frame, const char* layer, int order) {
  auto* sprite = object.AddComponent<Host::Sprite>();
  sprite->SetSprite(BoardArt::Collection, frame);
  sprite->SetSortingLayer(layer);
  sprite->sortingOrder = order;
  return sprite;
}

// Every art the board drew is a plain piece's when the piece has no view of its own.
bool IsStagedByArt(const IsoPolyomino& piece) {
  if (dynamic_cast<const PuzzlePiecePolyomino*>(&piece)) return false;
  return BoardArt::CellArt(piece, 0) != nullptr;
}

bool IsSelected(const IsoPolyomino& piece) {
  if (const IsoGrid* grid = piece.TargetGrid(); grid && grid->activeSelectionState.selectedStack.Contains(&piece)) return true;
  if (Bus::IsRequestRegistered<Puzzle::IPersistentTargetManager>())
    if (const auto* manager = Bus::Request<Puzzle::IPersistentTargetManager>()) return manager->PersistentTarget() == &piece;
  return false;
}

}  // namespace

void BoardArt::DressTiles(IsoGrid& grid) {
  const auto* wall = dynamic_cast<const WallGrid*>(&grid);
  Host::World& world = Host::World::Current();
  for (IsoTile* tile : grid.GridTiles()) {
    if (!tile || tile->GetComponent<Host::Sprite>()) continue;
    const Host::Vector3 at = tile->IsoPosition();
    if (!wall) {
      AddSprite(*tile->gameObject(), tile->isValid ? "Tile" : "Tile-Invalid", "Board",
                PieceGraphicController::CalculateBaseSortOrder(at));
      continue;
    }
    // Walls stand behind everything on the floor. Neighbouring wall tiles take turns in shade, so
    // the cells of the wall read apart.
    auto* face = AddSprite(*tile->gameObject(), WallFrame(*wall), "Background", 0);
    const int parity = static_cast<int>(std::lround(at.x + at.y + at.z)) & 1;
    if (parity) face->color = {0.92f, 0.92f, 0.92f, 1};
    if (!tile->isValid) face->color = {0.45f, 0.45f, 0.5f, 1};
    // The lowest row gets the wall beneath it, down to the floor, so nothing hangs in the air.
    bool lowest = true;
    for (const IsoTile* other : grid.GridTiles())
      if (other && other != tile && std::fabs(other->IsoPosition().x - at.x) < 0.01f &&
          std::fabs(other->IsoPosition().z - at.z) < 0.01f && other->IsoPosition().y < at.y)
        lowest = false;
    if (lowest && at.y > 0.01f) {
      auto* base = world.CreateObject(WallBaseName, &tile->transform());
      base->AddComponent<Host::IsoTransform>()->SetPosition({at.x, 0, at.z});
      AddSprite(*base, WallBaseFrame(*wall), "Background", -1)->scale = {1, at.y, 1};
    }
  }
}

Host::Color BoardArt::PieceColor(int index) {
  static const Host::Color palette[] = {{0.85f, 0.33f, 0.31f}, {0.29f, 0.56f, 0.85f}, {0.95f, 0.77f, 0.26f},
                                        {0.42f, 0.75f, 0.45f}, {0.66f, 0.45f, 0.80f}, {0.95f, 0.55f, 0.25f}};
  const int n = static_cast<int>(std::size(palette));
  return palette[((index % n) + n) % n];
}

Host::Color BoardArt::ColorOf(const IsoPolyomino& piece) {
  return PieceColor(PieceIndex(Host::World::Current().FindObjectsOfType<IsoPolyomino>(true), piece));
}

Host::Sprite* BoardArt::CellArt(const IsoPolyomino& piece, int cell) {
  const auto* graphics = piece.GetComponent<PieceGraphicController>();
  if (!graphics || cell < 0 || cell >= static_cast<int>(graphics->cellGraphics.size())) return nullptr;
  return graphics->cellGraphics[static_cast<std::size_t>(cell)].background.Get();
}

void BoardArt::DressPiece(IsoPolyomino& piece, Host::Color color) {
  auto* graphics = piece.GetComponent<PieceGraphicController>();
  if (graphics && !graphics->cellGraphics.empty()) return;
  if (!graphics) graphics = piece.gameObject()->AddComponent<PieceGraphicController>();
  Host::World& world = Host::World::Current();
  for (IsoCell* cell : piece.IsoCells()) {
    // The solid sits on an object of its own, so it can rest on the piece below while the cell
    // itself stays where the grid put it.
    auto* art = world.CreateObject(ArtName, &cell->transform());
    art->AddComponent<Host::IsoTransform>()->SetPosition(cell->IsoPosition());
    auto* sprite = AddSprite(*art, PieceFrame(piece), "FloorLayer2", 0);
    sprite->color = color;
    CellGraphic g;
    g.background = Host::Handle<Host::Sprite>(sprite);
    graphics->cellGraphics.push_back(g);
  }
  if (auto* view = dynamic_cast<PuzzlePiecePolyomino*>(&piece)) {
    view->RefreshGraphicsCache();
    view->UpdateGraphicRepresentation();
  } else {
    StagePiece(piece);
  }
}

void BoardArt::StagePiece(IsoPolyomino& piece) {
  if (!IsStagedByArt(piece)) return;
  auto* graphics = piece.GetComponent<PieceGraphicController>();
  IsoGrid* grid = piece.TargetGrid();
  // Resting on the piece below: the authored stack offset when the piece has one for its target,
  // else one cell height per piece beneath it (a lifted piece over a stack counts as on top of it).
  IsoPolyomino* target = grid ? grid->GetEffectiveStackTargetFor(&piece) : nullptr;
  const int below = grid ? std::max(0, grid->GetEffectiveStackPosition(&piece) - 1) : 0;
  Host::Vector3 lift = target ? IsoStackDataExtensions::GetIsoPositionOffsetForTarget(piece.stackData, &piece, target) : Host::Vector3{};
  if (lift == Host::Vector3{} && !WallOf(piece)) lift = {0, CellHeight * static_cast<float>(below), 0};
  const char* frame = PieceFrame(piece);
  const auto cells = piece.IsoCells();
  for (std::size_t i = 0; i < cells.size() && i < graphics->cellGraphics.size(); ++i) {
    Host::Sprite* sprite = graphics->cellGraphics[i].background.Get();
    if (!sprite) continue;
    if (auto* iso = sprite->gameObject()->GetComponent<Host::IsoTransform>()) iso->SetPosition(cells[i]->IsoPosition() + lift);
    if (sprite->CurrentSpriteName() != frame) sprite->SetSprite(Collection, frame);
  }
  graphics->UpdateSortOrders(grid ? grid->GetEffectiveStackSizeFor(&piece) : 1, below);
  if (IsSelected(piece))
    graphics->SetSortingLayers(PuzzlePiecePolyomino::BGActiveSortingLayer, PuzzlePiecePolyomino::FGActiveSortingLayer);
  else
    graphics->SetSortingLayers("FloorLayer2", "FloorLayer3");
}

void BoardArt::InstallFor(Host::World& world) {
  world.AddPhaseHook(Host::FramePhase::Render, Host::Action(&BoardArt::DressAll));
  Listen();
  MarkChanged();
}

void BoardArt::MarkChanged() { S().changed = true; }

void BoardArt::DressAll() {
  ArtState& s = S();
  const auto& floors = InstancesTracker<FloorGrid>::Instances();
  const auto& walls = InstancesTracker<WallGrid>::Instances();
  if (floors.size() != s.floorGrids || walls.size() != s.wallGrids) {
    s.changed = true;
    Listen();
  }
  if (!s.changed) return;
  s.floorGrids = floors.size();
  s.wallGrids = walls.size();
  if (floors.empty()) {
    s.changed = false;
    return;
  }
  // A grid still waiting to be built is dressed on a later frame.
  bool allBuilt = true;
  for (FloorGrid* grid : floors) {
    if (grid && grid->IsBuilt()) DressTiles(*grid);
    else allBuilt = false;
  }
  for (WallGrid* grid : walls) {
    if (grid && grid->IsBuilt()) DressTiles(*grid);
    else allBuilt = false;
  }
  Host::World& world = Host::World::Current();
  // Colours count every loaded piece, hidden ones too, so a piece keeps its colour (the one the shelf
  // shows for it) whichever pieces are out when it is first dressed.
  const std::vector<IsoPolyomino*> all = world.FindObjectsOfType<IsoPolyomino>(true);
  for (IsoPolyomino* piece : world.FindObjectsOfType<IsoPolyomino>()) {
    if (piece->IsPlaced() || piece->IsStable()) {
      DressPiece(*piece, PieceColor(PieceIndex(all, *piece)));
      StagePiece(*piece);
    }
  }
  // The overlay covers the board when the board engine announces its start.
  if (!world.FindObjectOfType<GridOverlayController>(true)) MakeOverlay(nullptr);
  if (!world.FindObjectOfType<PuzzlePieceSkirtController>(true)) MakeSkirt(nullptr);
  for (PuzzlePieceSkirtController* skirt : world.FindObjectsOfType<PuzzlePieceSkirtController>()) SortSkirt(*skirt);
  s.changed = !allBuilt;
}

PuzzlePieceSkirtController* BoardArt::MakeSkirt(Host::GameObject* parent) {
  Host::World& world = Host::World::Current();
  auto* root = world.CreateObject("Placement Skirt", parent ? &parent->transform() : nullptr);
  auto* pool = world.CreateObject("Skirt Sprites", &root->transform());
  auto* first = world.CreateObject("Skirt Sprite", &pool->transform());
  first->AddComponent<Host::IsoTransform>();
  // Sorted cell by cell as the skirt moves (SortSkirt).
  AddSprite(*first, PuzzlePieceSkirtController::EdgeSpriteName, BoardSortOrder::RestingLayer, 0);
  first->AddComponent<PuzzlePieceSkirtSprite>();
  root->SetActive(false);
  auto* skirt = root->AddComponent<PuzzlePieceSkirtController>();
  skirt->spritePoolParent = Host::Handle<Host::GameObject>(pool);
  root->SetActive(true);
  return skirt;
}

void BoardArt::SortSkirt(const PuzzlePieceSkirtController& skirt) {
  // Like the overlay's cells beneath the piece: just below the bottom piece standing on the cell the
  // sprite rims, so the glow lies on the floor and never over a piece's front. (One layer over every
  // resting piece let it cover the front of a piece the lifted one stood over.)
  for (PuzzlePieceSkirtSprite* part : skirt.LiveSprites()) {
    Host::Sprite* sprite = part ? part->Sprite() : nullptr;
    const IsoCell* cell = part ? part->TargetCell.Get() : nullptr;
    if (!sprite || !cell) continue;
    sprite->SetSortingLayer(BoardSortOrder::RestingLayer);
    sprite->sortingOrder = BoardSortOrder::Base(cell->IsoPosition()) - 2;
  }
}

GridOverlayController* BoardArt::MakeOverlay(Host::GameObject* parent) {
  Host::World& world = Host::World::Current();
  auto* root = world.CreateObject("Grid Overlay", parent ? &parent->transform() : nullptr);
  auto* refs = world.CreateObject("Overlay Templates", &root->transform());
  const auto ref = [&](const char* name) {
    auto* object = world.CreateObject(name, &refs->transform());
    object->AddComponent<Host::IsoTransform>();
    auto* sprite = object->AddComponent<Host::Sprite>();
    sprite->SetSprite(Collection, name);
    object->SetActive(false);
    return sprite;
  };
  auto* line = ref("GridLine");
  auto* fill = ref("GridHighlight");
  auto* cells = world.CreateObject("Overlay Cells", &root->transform());
  auto* overlay = root->AddComponent<GridOverlayController>();
  overlay->gridLineRefSprite = Host::Handle<Host::Sprite>(line);
  overlay->gridHighlightRefSprite = Host::Handle<Host::Sprite>(fill);
  overlay->outlineRoot = Host::Handle<Host::GameObject>(cells);
  overlay->startDisabled = false;
  return overlay;
}

}  // namespace Velmora::Logic::Iso
