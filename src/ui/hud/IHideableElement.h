// An element other screens may hide and give back: the first trigger that hides it records itself
// and whether the element was visible; hides by other triggers are ignored until that same trigger
// restores it, and the element shows again only when it was visible before.
#pragma once

namespace Velmora::UI {

class IHideableElement {
 public:
  virtual ~IHideableElement() = default;
  virtual void StoreStateAndHide(IHideableElement* trigger) = 0;
  virtual void RestoreStateAndShow(IHideableElement* trigger) = 0;
};

}  // namespace Velmora::UI
