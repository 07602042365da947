// The movement arrows around the selected piece, one for each direction it can still move on its
// grid, and the placing of the piece's callout next to it. Floor pieces and pieces on east- and
// west-facing walls have their own layouts; the arrows can be flashed on request.
//
// Layout positions are iso points (x and z across the ground, y up). The arrows are world sprites
// placed at them through their iso transforms and sorted by the board's draw order, among the
// resting pieces, so a piece in front of an arrow covers it.
#pragma once

#include "board/grid/IsoPolyomino.h"
#include "board/play/ArrowSet.h"
#include "framework/Direction.h"
#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {

class IsoPolyomino;

namespace Puzzle {
class PuzzlePieceCalloutController;
}

class IsoMovementController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<IsoMovementController>& s);

  void SetArrows(IsoPolyomino* targetObject);
  void HighlightArrows(Host::Color highlightColor, int numLoops);
  // The wall set for a wall piece, the ground set for a floor piece, none without a piece.
  const ArrowSet* ActiveArrowSet() const;
  IsoPolyomino* Target() const { return _targetObject.Get(); }

  void OnEnable() override;
  void OnDisable() override;

  Host::Handle<Puzzle::PuzzlePieceCalloutController> callout;
  ArrowSet groundArrows;
  ArrowSet wallArrows;
  bool showArrows = true;

 private:
  void HideAll();
  // Shows (when showArrows) and aims one arrow when the piece can move that way.
  void Consider(Host::Sprite* arrow, IsoPolyomino* piece, Direction direction, Host::Vector3 isoPosition);
  void UpdateCallout(Host::Vector3 isoPosition, IsoPolyomino* piece);

  Host::Handle<IsoPolyomino> _targetObject;
  bool registered_ = false;
};

}  // namespace Velmora::Logic::Iso
