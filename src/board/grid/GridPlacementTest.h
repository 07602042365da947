// Where the lifted selection would go if it were set down now: on open ground, over the stack below
// it, or (smart stacking) under it.
#pragma once

#include "host/objects/Handle.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;

class GridPlacementTest {
 public:
  GridPlacementTest() = default;

  GridPlacementTest(IsoPolyomino* stackable_, int position, bool empty, bool valid);

  void Reset() { *this = GridPlacementTest(); }
  void BeginTest();
  void EndTest() { IsActive = false; }

  bool IsLegal() const { return IsStackable() || (gridIsValid && gridIsEmpty); }
  bool IsStackable() const;
  bool IsStackableOver() const { return stackPosition == stackSize; }
  bool IsStackableUnder() const { return stackPosition < stackSize; }
  bool StackableChanged() const;
  bool IsEmpty() const { return gridIsEmpty; }
  bool IsValid() const { return gridIsValid; }

  Host::Handle<IsoPolyomino> stackable;  // top of the destination stack when stackable
  int stackPosition = 1;                 // 1-based position the selection's base would take
  int stackSize = 1;                     // the destination stack's size with the base in it
  bool gridIsEmpty = true;
  bool gridIsValid = true;
  Host::Handle<IsoPolyomino> prevStackable;
  bool IsActive = false;
};

}  // namespace Velmora::Logic::Iso
