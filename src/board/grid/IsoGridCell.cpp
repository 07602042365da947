// Grid cells.
#include "board/grid/IsoGridCell.h"

#include "board/grid/IsoPolyomino.h"

namespace Velmora::Logic::Iso {

// Only the top entry is checked, so a cell opens again as soon as the last piece standing on it is
// taken off its stack.
bool IsoGridCell::IsOpen() const { return polyStack.Peek() == nullptr; }

std::string IsoGridCell::PrintStackContents() const {
  std::string out = "{";
  bool first = true;
  for (IsoPolyomino* p : polyStack.Items()) {
    if (!first) out += ", ";
    out += p ? p->Name() : std::string("null");
    first = false;
  }
  return out + "}";
}

}  // namespace Velmora::Logic::Iso
