// One cell of the piece shelf: the piece's footprint picture and display name, at half opacity while the
// piece lies on the board. Its button calls Selected (place or select the piece); its 2D collider is
// where a drag out of the shelf starts.
#pragma once

#include "board/grid/IsoPolyomino.h"
#include "host/math/Color.h"
#include "host/objects/Handle.h"
#include "ui/lists/ScrollCellView.h"

namespace Host {
template <class T>
class ComponentSchema;
class Collider2D;
class Image;
class Text;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::UI {

class PuzzlePieceShelfCellView : public ScrollCellView {
 public:
  static constexpr float halfOpacity = 0.5f;
  static constexpr float fullOpacity = 1.0f;
  static constexpr float highlightDuration = 1.0f;  // seconds per pulse

  // Authored.
  Host::Handle<Host::Image> image;
  Host::Handle<Host::Text> text;
  Host::Handle<Host::Collider2D> dragFromShelfCollider;

  static void Describe(Host::ComponentSchema<PuzzlePieceShelfCellView>& s);

  Logic::Iso::IsoPolyomino* Piece() const { return piece_.Get(); }
  void SetPiece(Logic::Iso::IsoPolyomino* piece);

  // Fills the cell for a piece: name in the shelf's colour, thumbnail, no pulse, opacity.
  void SetContent(Logic::Iso::IsoPolyomino* piece, Host::Color textColor);
  void UpdateCellOpacity();
  void SetOpacity(float alpha);
  void Highlight(float scaleFactor, int numLoops);
  void Unhighlight();
  // For the cell's button: tells the shelf above it.
  void Selected();

  void Awake() override;

 private:
  Host::Handle<Logic::Iso::IsoPolyomino> piece_;
};

}  // namespace Velmora::UI
