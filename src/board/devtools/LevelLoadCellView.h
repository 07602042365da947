// One row of the developer level list: a level's name.
#pragma once

#include "host/objects/Handle.h"
#include "ui/lists/ScrollCellTextView.h"

namespace Velmora::Logic::Iso {

class LevelLoadScroller;

class LevelLoadCellView : public UI::ScrollCellTextView {
 public:
  // The list that filled this row.
  Host::Handle<LevelLoadScroller> Scroller;

  static void Describe(Host::ComponentSchema<LevelLoadCellView>& s) { DescribeTextView(s); }
};

}  // namespace Velmora::Logic::Iso
