// The facts tab: one FactItem per awareness item of the main configuration, in authored order; a
// press on an unlocked one shows its description in the confirm window, whose confirm opens the
// item's fact scene (coming back to the extras screen on the item's tab).
#pragma once

#include <vector>

#include "extras/FactItem.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/config/TolvennAwarenessItem.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class GameObject;
class Text;
}  // namespace Host

namespace Velmora::UI {

class FactItem;

class FactsController : public Host::Component {
 public:
  Host::Handle<Host::GameObject> factItemsContainer;
  Host::Handle<Host::Text> descriptionLabel;
  Host::Handle<Host::AnimatedElement> confirmWindow;
  std::vector<Host::Handle<FactItem>> factItems;  // display order

  FactItem* SelectedItem() const { return selected_.Get(); }

  void Initialize(const std::vector<TolvennAwarenessItem>& awarenessItems);
  void OnFactItemClick(FactItem* item);
  void SelectItem(FactItem* item);
  void ViewSelectedItem();
  void CloseConfirmWindow();
  // Developer tools: every button unlocked, on screen only.
  void UnlockAll();

  void Awake() override;

  static void Describe(Host::ComponentSchema<FactsController>& s);

 private:
  Host::Handle<FactItem> selected_;
};

}  // namespace Velmora::UI
