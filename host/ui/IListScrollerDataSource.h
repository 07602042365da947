// What a virtualised list asks of the code that owns its entries: how many there are, how long each
// cell is along the scroll axis, and the cell view that shows an entry.
#pragma once

namespace Host {

class ListScroller;
class ListScrollerCellView;

class IListScrollerDataSource {
 public:
  virtual ~IListScrollerDataSource() = default;

  virtual int GetNumberOfCells(ListScroller& scroller) = 0;
  // List units (canvas units) along the scroll axis: height in a vertical list, width in a horizontal one.
  virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
  // Asked for every entry that comes into view. Take the view from scroller.GetCellView(template), fill
  // it and return it; the scroller places it.
  virtual ListScrollerCellView* GetCellView(ListScroller& scroller, int dataIndex) = 0;
};

}  // namespace Host
