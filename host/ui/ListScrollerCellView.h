// Base of the cell views a ListScroller shows. The scroller copies them from a template, places the
// ones in view under its content rectangle and deactivates the rest for reuse, so a view must be
// ready to show any entry again after SetActive(true): fill everything it shows in the data
// source's GetCellView.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

template <class T>
class ComponentSchema;
class ListScroller;

class ListScrollerCellView : public Component {
 public:
  // The entry shown, or -1 while the view waits for reuse.
  int dataIndex() const { return dataIndex_; }
  // The template this view was copied from (empty for a template, or once the template is gone).
  ListScrollerCellView* Template() const { return template_.Get(); }

  // Called by ListScroller::RefreshActiveCellViews on every view in view.
  virtual void RefreshCellView() {}

  static void Describe(ComponentSchema<ListScrollerCellView>&) {}

 private:
  friend class ListScroller;
  int dataIndex_ = -1;
  Handle<ListScrollerCellView> template_;
};

}  // namespace Host
