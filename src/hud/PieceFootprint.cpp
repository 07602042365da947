// The shelf's footprint pictures.
#include "hud/PieceFootprint.h"

#include <algorithm>

#include "board/drawing/BoardArt.h"
#include "board/grid/IsoPolyomino.h"
#include "board/shapes/PolyominoFactory.h"
#include "host/iso/IsoProjection.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace Velmora::UI {

using Logic::Iso::CellCoord;

std::vector<CellCoord> PieceFootprint::Cells(const Logic::Iso::IsoPolyomino* piece) {
  if (!piece) return {};
  // A piece still on the shelf may not have built its shape yet: the authored one, unturned.
  std::shared_ptr<Logic::Iso::Polyomino> shape = piece->GetPolyomino();
  shape = shape ? shape->GetCanonicalClone() : Logic::Iso::PolyominoFactory::MakePolyomino(piece->polyominoType, piece->shape);
  if (!shape) return {};
  shape->ToCanonicalPosition();
  return shape->PointsList();
}

std::vector<Host::Image*> PieceFootprint::Tiles(const Host::Image& frame) {
  std::vector<Host::Image*> tiles;
  for (Host::Transform* child : frame.transform().children())
    if (child->gameObject()->name == CellName && child->gameObject()->activeSelf())
      if (auto* image = child->gameObject()->GetComponent<Host::Image>()) tiles.push_back(image);
  return tiles;
}

void PieceFootprint::Draw(Host::Image& frame, const Logic::Iso::IsoPolyomino* piece) {
  const std::vector<CellCoord> cells = Cells(piece);
  // Each cell where the board's projection puts it, in tile units (grid x is iso x, grid y iso z):
  // u = x - y across, v = x + y up; a tile spans 2 units of u and 2 of v around its place.
  int minU = 0, maxU = 0, minV = 0, maxV = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int u = cells[i].x - cells[i].y, v = cells[i].x + cells[i].y;
    minU = i ? std::min(minU, u) : u;
    maxU = i ? std::max(maxU, u) : u;
    minV = i ? std::min(minV, v) : v;
    maxV = i ? std::max(maxV, v) : v;
  }
  const Host::Vector2 size = frame.rectTransform() ? frame.rectTransform()->size() : Host::Vector2{56, 56};
  const float tileW = 2 * Host::IsoProjection::HalfTileWidth, tileH = 2 * Host::IsoProjection::HalfTileHeight;
  const float spanW = (static_cast<float>(maxU - minU) + 2) * Host::IsoProjection::HalfTileWidth;
  const float spanH = (static_cast<float>(maxV - minV) + 2) * Host::IsoProjection::HalfTileHeight;
  // Canvas units per iso unit: the whole footprint fits the frame, a tile no wider than the cap.
  const float scale = std::min({(size.x - 2 * Margin) / spanW, (size.y - 2 * Margin) / spanH, MaxTileWidth / tileW});
  const float midU = 0.5f * static_cast<float>(minU + maxU), midV = 0.5f * static_cast<float>(minV + maxV);
  const Host::Color color = piece ? Logic::Iso::BoardArt::ColorOf(*piece) : Host::Color::white();

  // The frame's earlier tiles are reused in order; the ones left over are hidden.
  std::vector<Host::GameObject*> pool;
  for (Host::Transform* child : frame.transform().children())
    if (child->gameObject()->name == CellName) pool.push_back(child->gameObject());
  Host::World& world = Host::World::Current();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Host::GameObject* object = i < pool.size() ? pool[i] : nullptr;
    if (!object) {
      object = world.CreateObject(CellName, &frame.transform());
      object->AddComponent<Host::RectTransform>();
      auto* tile = object->AddComponent<Host::Image>();
      tile->raycastTarget = false;
      tile->spriteCollection = TileCollection;
      tile->sprite = TileSprite;
    }
    object->SetActive(true);
    auto* rect = object->GetComponent<Host::RectTransform>();
    rect->sizeDelta = {TileFill * tileW * scale, TileFill * tileH * scale};
    const float u = static_cast<float>(cells[i].x - cells[i].y) - midU, v = static_cast<float>(cells[i].x + cells[i].y) - midV;
    rect->SetAnchoredPosition({u * Host::IsoProjection::HalfTileWidth * scale, v * Host::IsoProjection::HalfTileHeight * scale});
    object->GetComponent<Host::Image>()->color = Host::Color(color.r, color.g, color.b, frame.color.a);
  }
  for (std::size_t i = cells.size(); i < pool.size(); ++i) pool[i]->SetActive(false);
}

void PieceFootprint::SetAlpha(Host::Image& frame, float alpha) {
  for (Host::Image* tile : Tiles(frame)) tile->color.a = alpha;
}

}  // namespace Velmora::UI
