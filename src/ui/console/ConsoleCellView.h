// A console line's cell: one text label, styled from the line's FontData.
#pragma once

#include "ui/lists/ScrollCellTextView.h"

namespace Velmora::UI::Console {

class ConsoleCellView : public ScrollCellTextView {
 public:
  static void Describe(Host::ComponentSchema<ConsoleCellView>& s) { DescribeTextView(s); }
};

}  // namespace Velmora::UI::Console
