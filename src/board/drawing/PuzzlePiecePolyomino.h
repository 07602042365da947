// The piece class of every puzzle-piece template: the piece's view. It shifts a stacked piece's
// sprites by the authored stack offset, takes the facing of the piece beneath when the stack rule
// says so, puts the selected piece on the "Active" layers and the others on their resting layers,
// applies the see-through alpha, swaps the shared property block that makes the selected piece
// pulse, enlarges the lifted piece's drag outline, and hides or shows scenery pieces on request.
#pragma once

#include <string>
#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"

namespace Host {
class Renderer;
class Sprite;
}  // namespace Host

namespace Velmora::Logic::Iso {

class PieceGraphicController;

class PuzzlePiecePolyomino : public IsoPolyomino {
 public:
  static constexpr const char* BGActiveSortingLayer = "Active";
  static constexpr const char* FGActiveSortingLayer = "Active2";

  static void Describe(Host::ComponentSchema<PuzzlePiecePolyomino>& s);

  std::string displayName;
  Host::Color selectedHighlightColor{1, 1, 1, 0};
  std::string bgInactiveSortingLayer = "FloorLayer2";
  std::string fgInactiveSortingLayer = "FloorLayer3";

  void Awake() override;
  void OnDestroy() override;
  void SetActiveObject(bool isActiveObject) override;
  void SetAsPersistentTarget(bool selected) override;
  void UpdateColor() override;
  void UpdateGraphicRepresentation() override;
  void FadeAlpha(float endingAlpha, float duration);

  // Takes the graphic controller and the sprites again (after graphics were added at run time).
  void RefreshGraphicsCache();
  PieceGraphicController* GraphicController() const;
  std::vector<Host::Renderer*> RendererCache() const;
  bool IsPersistentTarget() const { return _isPersistentTarget; }

  // Shared by every piece: the drag outline of one cell, and that outline enlarged for a lifted piece.
  static std::vector<Host::Vector2>& unselectedPieceColliderPoints();
  static std::vector<Host::Vector2>& selectedPieceColliderPoints();

 private:
  void OnToggleNonEssentialPuzzlePieces();
  Host::Handle<PieceGraphicController> graphicController_;
  std::vector<Host::Handle<Host::Renderer>> rendererCache_;
  bool _isPersistentTarget = false;
};

}  // namespace Velmora::Logic::Iso
