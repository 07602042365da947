// The small kinds of board piece: actors and wall furniture add nothing to IsoPolyomino; furniture
// can be made movable at run time. IsoPuzzleGrid is a grid kind that adds nothing.
#pragma once

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"

namespace Velmora::Logic::Iso {

class ActorPolyomino : public IsoPolyomino {
 public:
  static void Describe(Host::ComponentSchema<ActorPolyomino>& s);
};

class IsoWallFurniture : public IsoPolyomino {
 public:
  static void Describe(Host::ComponentSchema<IsoWallFurniture>& s);
};

class IsoFurniture : public IsoPolyomino {
 public:
  static void Describe(Host::ComponentSchema<IsoFurniture>& s);
  // The tap handler that goes with movability belongs to the piece tap controller, added with it.
  void SetMovable(bool movable) { CanMove = movable; }
  void Start() override { SetMovable(CanMove); }
};

class IsoPuzzleGrid : public IsoGrid {
 public:
  static void Describe(Host::ComponentSchema<IsoPuzzleGrid>& s);
};

}  // namespace Velmora::Logic::Iso
