/*
 * Fills one shelf cell with a piece and passes taps on it up to the shelf. The shelf calls
 * SetContent on the cell it hands to its list; that stores the piece, writes the name, draws the
 * footprint, stops a running pulse and sets the opacity. Later grid changes reach the cell through
 * UpdateCellOpacity, and Selected looks for the shelf among its parents and gives it the cell.
 */
#include "hud/PuzzlePieceShelfCellView.h"

#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/IsoPolyomino.h"
#include "effects/HighlightScaleEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "hud/PieceFootprint.h"
#include "hud/PuzzlePieceShelf.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

void PuzzlePieceShelfCellView::Describe(Host::ComponentSchema<PuzzlePieceShelfCellView>& s) {
  s.Field("image", &PuzzlePieceShelfCellView::image)
      .Field("text", &PuzzlePieceShelfCellView::text)
      .Field("dragFromShelfCollider", &PuzzlePieceShelfCellView::dragFromShelfCollider);
  s.Method("Selected", &PuzzlePieceShelfCellView::Selected);
  s.Method("CellSelected", &PuzzlePieceShelfCellView::CellSelected);
}

void PuzzlePieceShelfCellView::Awake() {
  // The template itself (inactive, never shown) has nothing to register.
  if (!gameObject()->activeInHierarchy()) return;
  if (Host::Collider2D* collider = dragFromShelfCollider.Get())
    if (Bus::IsCommandRegistered<IRegisterDragFromShelfCollider, Host::Collider2D*>())
      Bus::Command<IRegisterDragFromShelfCollider, Host::Collider2D*>(collider);
}

void PuzzlePieceShelfCellView::SetPiece(Logic::Iso::IsoPolyomino* piece) { piece_ = Host::Handle<Logic::Iso::IsoPolyomino>(piece); }

void PuzzlePieceShelfCellView::SetContent(Logic::Iso::IsoPolyomino* piece, Host::Color textColor) {
  SetPiece(piece);
  if (Host::Text* label = text.Get()) {
    const auto* shown = dynamic_cast<const Logic::Iso::PuzzlePiecePolyomino*>(piece);
    // The display name wins when the piece has one, then the object's name; a null piece gets an
    // empty label.
    label->text = shown && !shown->displayName.empty() ? shown->displayName : piece ? piece->Name() : "";
    label->color = textColor;
  }
  // There is no drawn thumbnail art: the picture is the piece's own footprint in its board colour.
  if (Host::Image* picture = image.Get()) PieceFootprint::Draw(*picture, piece);
  // The list may fill a cell again for another piece, so a pulse left from the previous one has to
  // stop here.
  Unhighlight();
  // Has to follow the label's colour assignment, which overwrites alpha too; in the other order a
  // placed piece would lose its half-opaque name.
  UpdateCellOpacity();
}

void PuzzlePieceShelfCellView::UpdateCellOpacity() {
  Logic::Iso::IsoPolyomino* piece = Piece();
  if (!piece) return;
  SetOpacity(piece->IsPlaced() ? halfOpacity : fullOpacity);
}

void PuzzlePieceShelfCellView::SetOpacity(float alpha) {
  if (Host::Image* picture = image.Get()) {
    picture->color.a = alpha;
    PieceFootprint::SetAlpha(*picture, alpha);
  }
  if (Host::Text* label = text.Get()) label->color.a = alpha;
}

void PuzzlePieceShelfCellView::Highlight(float scaleFactor, int numLoops) {
  if (Host::Image* picture = image.Get()) HighlightScaleEffect::HighlightUIImage(*picture, scaleFactor, highlightDuration, numLoops);
}

void PuzzlePieceShelfCellView::Unhighlight() {
  if (Host::Image* picture = image.Get()) HighlightScaleEffect::UnhighlightUIImage(*picture);
}

void PuzzlePieceShelfCellView::Selected() {
  // Without a shelf above the cell the tap does nothing.
  if (auto* shelf = GetComponentInParent<PuzzlePieceShelf>()) shelf->CellSelected(this);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzlePieceShelfCellView)
