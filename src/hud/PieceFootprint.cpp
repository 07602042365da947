// The shelf's footprint pictures.
#include "hud/PieceFootprint.h"

#include <algorithm>

#include "board/drawing/BoardArt.h"
#include "board/grid/IsoPolyomino.h"
#include "board/shapes/PolyominoFactory.h"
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

std::vector<Host::Image*> PieceFootprint::Squares(const Host::Image& frame) {
  std::vector<Host::Image*> squares;
  for (Host::Transform* child : frame.transform().children())
    if (child->gameObject()->name == CellName && child->gameObject()->activeSelf())
      if (auto* image = child->gameObject()->GetComponent<Host::Image>()) squares.push_back(image);
  return squares;
}

void PieceFootprint::Draw(Host::Image& frame, const Logic::Iso::IsoPolyomino* piece) {
  const std::vector<CellCoord> cells = Cells(piece);
  int columns = 0, rows = 0;
  for (const CellCoord& c : cells) {
    columns = std::max(columns, c.x + 1);
    rows = std::max(rows, c.y + 1);
  }
  const Host::Vector2 size = frame.rectTransform() ? frame.rectTransform()->size() : Host::Vector2{56, 56};
  const float room = std::min(size.x, size.y) - 2 * Margin;
  const float step = columns > 0 ? std::min(MaxCellSize + Gap, room / static_cast<float>(std::max(columns, rows))) : 0;
  const Host::Color color = piece ? Logic::Iso::BoardArt::ColorOf(*piece) : Host::Color::white();

  // The frame's earlier squares are reused in order; the ones left over are hidden.
  std::vector<Host::GameObject*> pool;
  for (Host::Transform* child : frame.transform().children())
    if (child->gameObject()->name == CellName) pool.push_back(child->gameObject());
  Host::World& world = Host::World::Current();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Host::GameObject* object = i < pool.size() ? pool[i] : nullptr;
    if (!object) {
      object = world.CreateObject(CellName, &frame.transform());
      object->AddComponent<Host::RectTransform>();
      object->AddComponent<Host::Image>()->raycastTarget = false;
    }
    object->SetActive(true);
    auto* rect = object->GetComponent<Host::RectTransform>();
    rect->sizeDelta = {step - Gap, step - Gap};
    // Centred on the frame; grid y is north, which is up on the screen.
    rect->SetAnchoredPosition({(static_cast<float>(cells[i].x) + 0.5f - static_cast<float>(columns) / 2) * step,
                               (static_cast<float>(cells[i].y) + 0.5f - static_cast<float>(rows) / 2) * step});
    auto* image = object->GetComponent<Host::Image>();
    image->color = Host::Color(color.r, color.g, color.b, frame.color.a);
  }
  for (std::size_t i = cells.size(); i < pool.size(); ++i) pool[i]->SetActive(false);
}

void PieceFootprint::SetAlpha(Host::Image& frame, float alpha) {
  for (Host::Image* square : Squares(frame)) square->color.a = alpha;
}

}  // namespace Velmora::UI
