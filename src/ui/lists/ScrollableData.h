// The plain list entry: a cell height and nothing else; base of the entries that show something.
#pragma once

#include "ui/lists/IScrollableData.h"

namespace Velmora::UI {

class ScrollableData : public IScrollableData {
 public:
  explicit ScrollableData(float cellHeight) : cellHeight_(cellHeight) {}

  float cellHeight() const override { return cellHeight_; }
  void SetCellHeight(float cellHeight) override { cellHeight_ = cellHeight; }

 private:
  float cellHeight_;
};

}  // namespace Velmora::UI
