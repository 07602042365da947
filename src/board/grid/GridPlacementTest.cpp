// Placement test records.
#include "board/grid/GridPlacementTest.h"

#include "board/grid/IsoPolyomino.h"

namespace Velmora::Logic::Iso {

GridPlacementTest::GridPlacementTest(IsoPolyomino* stackable_, int position, bool empty, bool valid)
    : stackable(stackable_), stackPosition(position), gridIsEmpty(empty), gridIsValid(valid) {}

void GridPlacementTest::BeginTest() {
  // Saved before Reset, which overwrites the whole record, prevStackable and IsActive included;
  // for the same reason both are written after it.
  Host::Handle<IsoPolyomino> previous = stackable;
  Reset();
  prevStackable = previous;
  IsActive = true;
}

bool GridPlacementTest::IsStackable() const { return static_cast<bool>(stackable); }
// Compares the pieces themselves, so no stackable before and none now counts as unchanged.
bool GridPlacementTest::StackableChanged() const { return prevStackable.Get() != stackable.Get(); }

}  // namespace Velmora::Logic::Iso
