#include "ui/lists/ScrollCellView.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "ui/lists/ListScrollerDelegate.h"

HOST_REGISTER_COMPONENT(Velmora::UI::ScrollCellView)

namespace Velmora::UI {

void ScrollCellView::CellSelected() {
  // Among the parents only: a delegate on the cell itself is not the list's.
  Host::Transform* parent = transform().parent();
  if (!parent) return;
  if (auto* listDelegate = parent->gameObject()->GetComponentInParent<ListScrollerDelegate>()) listDelegate->CellSelected(*this);
}

void ScrollCellView::Describe(Host::ComponentSchema<ScrollCellView>& s) {
  s.Method("CellSelected", &ScrollCellView::CellSelected);
}

}  // namespace Velmora::UI
