// The game's base of list cell views. A cell's button calls CellSelected, which tells the nearest
// ListScrollerDelegate above the cell.
#pragma once

#include "host/ui/ListScrollerCellView.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class ScrollCellView : public Host::ListScrollerCellView {
 public:
  virtual void CellSelected();

  static void Describe(Host::ComponentSchema<ScrollCellView>& s);
};

}  // namespace Velmora::UI
