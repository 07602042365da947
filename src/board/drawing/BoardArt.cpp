#include "board/drawing/BoardArt.h"

#include "board/drawing/GridOverlayController.h"
#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/drawing/PuzzlePieceSkirtController.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoCell.h"
#include "framework/InstancesTracker.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoTile.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Logic::Iso {

void BoardArt::DressTiles(IsoGrid& grid) {
  for (IsoTile* tile : grid.GridTiles()) {
    if (!tile || tile->GetComponent<Host::Sprite>()) continue;
    auto* sprite = tile->gameObject()->AddComponent<Host::Sprite>();
    sprite->SetSprite(Collection, tile->isValid ? "Tile" : "Tile-Invalid");
    sprite->SetSortingLayer("Board");
    sprite->sortingOrder = PieceGraphicController::CalculateBaseSortOrder(tile->IsoPosition());
  }
}

Host::Color BoardArt::PieceColor(int index) {
  static const Host::Color palette[] = {{0.85f, 0.33f, 0.31f}, {0.29f, 0.56f, 0.85f}, {0.95f, 0.77f, 0.26f},
                                        {0.42f, 0.75f, 0.45f}, {0.66f, 0.45f, 0.80f}, {0.95f, 0.55f, 0.25f}};
  const int n = static_cast<int>(std::size(palette));
  return palette[((index % n) + n) % n];
}

void BoardArt::DressPiece(IsoPolyomino& piece, Host::Color color) {
  auto* graphics = piece.GetComponent<PieceGraphicController>();
  if (graphics && !graphics->cellGraphics.empty()) return;
  if (!graphics) graphics = piece.gameObject()->AddComponent<PieceGraphicController>();
  for (IsoCell* cell : piece.IsoCells()) {
    auto* sprite = cell->GetComponent<Host::Sprite>();
    if (!sprite) sprite = cell->gameObject()->AddComponent<Host::Sprite>();
    sprite->SetSprite(Collection, "Block");
    sprite->color = color;
    CellGraphic g;
    g.background = Host::Handle<Host::Sprite>(sprite);
    graphics->cellGraphics.push_back(g);
  }
  if (auto* view = dynamic_cast<PuzzlePiecePolyomino*>(&piece)) {
    view->RefreshGraphicsCache();
    view->UpdateGraphicRepresentation();
  } else {
    graphics->UpdateSortOrders(1, 0);
    graphics->SetSortingLayers("FloorLayer2", "FloorLayer3");
  }
}

void BoardArt::InstallFor(Host::World& world) { world.AddPhaseHook(Host::FramePhase::Render, Host::Action(&BoardArt::DressAll)); }

void BoardArt::DressAll() {
  Host::World& world = Host::World::Current();
  const auto& grids = InstancesTracker<FloorGrid>::Instances();
  if (grids.empty()) return;
  for (FloorGrid* grid : grids)
    if (grid && grid->IsBuilt()) DressTiles(*grid);
  int index = 0;
  for (IsoPolyomino* piece : world.FindObjectsOfType<IsoPolyomino>()) {
    if (piece->IsPlaced() || piece->IsStable()) DressPiece(*piece, PieceColor(index));
    ++index;
  }
  // The overlay covers the board when the board engine announces its start.
  if (!world.FindObjectOfType<GridOverlayController>(true)) MakeOverlay(nullptr);
  if (!world.FindObjectOfType<PuzzlePieceSkirtController>(true)) MakeSkirt(nullptr);
}

PuzzlePieceSkirtController* BoardArt::MakeSkirt(Host::GameObject* parent) {
  Host::World& world = Host::World::Current();
  auto* root = world.CreateObject("Placement Skirt", parent ? &parent->transform() : nullptr);
  auto* pool = world.CreateObject("Skirt Sprites", &root->transform());
  auto* first = world.CreateObject("Skirt Sprite", &pool->transform());
  first->AddComponent<Host::IsoTransform>();
  auto* sprite = first->AddComponent<Host::Sprite>();
  sprite->SetSprite(Collection, PuzzlePieceSkirtController::EdgeSpriteName);
  sprite->SetSortingLayer("SubActive");
  sprite->sortingOrder = 1000;  // over the overlay's cells beneath the piece, under the piece
  first->AddComponent<PuzzlePieceSkirtSprite>();
  root->SetActive(false);
  auto* skirt = root->AddComponent<PuzzlePieceSkirtController>();
  skirt->spritePoolParent = Host::Handle<Host::GameObject>(pool);
  root->SetActive(true);
  return skirt;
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
