// A cell of the piece tray: the piece's name and, per drawn cell, the piece's sprite facing UP from
// the atlas (a sprite collection), flipped as the piece's graphics are. Its tap reaches the nearest
// tray above it. The per-size subclasses add nothing: the scene's templates differ in layout.
#pragma once

#include <string>
#include <vector>

#include "host/objects/Handle.h"
#include "ui/lists/ScrollCellView.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
class Text;
}  // namespace Host

namespace Velmora::QuibShared {

class PuzzlePieceScrollData;

class PuzzlePieceCellView : public UI::ScrollCellView {
 public:
  static void Describe(Host::ComponentSchema<PuzzlePieceCellView>& s);

  void SetContent(const PuzzlePieceScrollData& data, int index);
  // The cell's tap, for its button.
  void CellViewSelected();
  void CellSelected() override { CellViewSelected(); }
  // The first text label among the cell's children, looked up on first use.
  Host::Text* text();

  std::string atlas;
  std::vector<Host::Handle<Host::Image>> Sprites;
  int DataIndex = -1;

 private:
  Host::Handle<Host::Text> text_;
};

class MonominoCellView : public PuzzlePieceCellView {};
class DominoCellView : public PuzzlePieceCellView {};
class TrominoCellView : public PuzzlePieceCellView {};
class TetrominoCellView : public PuzzlePieceCellView {};

}  // namespace Velmora::QuibShared
