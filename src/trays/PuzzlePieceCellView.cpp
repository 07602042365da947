/*
 * Fills a tray cell from one piece and passes the cell's tap back to the tray. The tray calls
 * SetContent when the list asks for a cell, which stores the entry's index and sets the label and
 * sprites. On a tap the tray receives the whole cell and finds the entry by that index.
 */
#include "trays/PuzzlePieceCellView.h"

#include <algorithm>

#include "board/drawing/PieceGraphicController.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "trays/PuzzlePieceScrollData.h"
#include "trays/PuzzlePieceSelectionScroller.h"

HOST_REGISTER_COMPONENT(Velmora::QuibShared::PuzzlePieceCellView)
HOST_REGISTER_COMPONENT(Velmora::QuibShared::MonominoCellView)
HOST_REGISTER_COMPONENT(Velmora::QuibShared::DominoCellView)
HOST_REGISTER_COMPONENT(Velmora::QuibShared::TrominoCellView)
HOST_REGISTER_COMPONENT(Velmora::QuibShared::TetrominoCellView)

namespace Velmora::QuibShared {

void PuzzlePieceCellView::Describe(Host::ComponentSchema<PuzzlePieceCellView>& s) {
  s.Field("atlas", &PuzzlePieceCellView::atlas);
  s.Field("Sprites", &PuzzlePieceCellView::Sprites);
  s.Method("CellViewSelected", &PuzzlePieceCellView::CellViewSelected);
}

Host::Text* PuzzlePieceCellView::text() {
  // While no label has been found the handle stays empty, so the search runs again on the next
  // call.
  if (!text_) text_ = Host::Handle<Host::Text>(GetComponentInChildren<Host::Text>(true));
  return text_.Get();
}

void PuzzlePieceCellView::CellViewSelected() {
  if (auto* tray = GetComponentInParent<PuzzlePieceSelectionScroller>()) tray->CellSelected(*this);
}

void PuzzlePieceCellView::SetContent(const PuzzlePieceScrollData& data, int index) {
  using Logic::Iso::PieceGraphicController;
  // Stored before the early returns, so a tap still finds its entry when the piece has no graphics
  // to show.
  DataIndex = index;
  Host::GameObject* piece = data.PuzzlePiece.Get();
  if (!piece) return;
  if (auto* label = text()) label->text = piece->name;
  const auto* graphics = piece->GetComponent<PieceGraphicController>();
  if (!graphics) return;
  const auto config = std::find_if(graphics->graphicConfigs.begin(), graphics->graphicConfigs.end(),
                                   [](const auto& c) { return c.direction == Direction::UP; });
  // Without a configuration facing UP the template's sprites stay.
  if (config == graphics->graphicConfigs.end() || config->graphicSet.empty()) return;
  // With 4 images and 2 cells, images 0 and 1 take cells 0 and 1, and images 2 and 3 repeat cell
  // 1. The empty-set return above keeps size() - 1 from wrapping around.
  for (std::size_t i = 0; i < Sprites.size(); ++i) {
    if (!Sprites[i]) continue;
    // More images than cells repeat the last cell's sprite.
    const auto& info = config->graphicSet[std::min(i, config->graphicSet.size() - 1)].backgroundInfo;
    Sprites[i]->spriteCollection = atlas;
    Sprites[i]->sprite = info.name;
    // A flip is a negative scale; both axes are written each time, so a flip from an earlier piece
    // does not linger.
    Sprites[i]->transform().localScale = {info.hFlip ? -1.f : 1.f, info.vFlip ? -1.f : 1.f, 1.f};
  }
}

}  // namespace Velmora::QuibShared
