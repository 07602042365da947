// A component that hears which cell of a list below it was tapped (see ScrollCellView::CellSelected).
#pragma once

#include "host/objects/Component.h"

namespace Velmora::UI {

class ScrollCellView;

class ListScrollerDelegate : public Host::Component {
 public:
  virtual void CellSelected(ScrollCellView& cell) = 0;
};

}  // namespace Velmora::UI
