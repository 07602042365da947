// The story tab: one StoryElementReplayMenuItem per replay item of the main configuration, in the
// default layout or, on a 4:3 screen, the second one; a press on an unlocked start shows its
// description in the confirmation window, whose confirm replays the story from there on a
// throw-away save.
#pragma once

#include <vector>

#include "extras/StoryElementReplayMenuItem.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/config/StoryElementReplayItem.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class GameObject;
class Text;
}  // namespace Host

namespace Velmora::UI {

class StoryElementReplayMenuItem;

class StoryElementReplayController : public Host::Component {
 public:
  Host::Handle<Host::GameObject> defaultRoot;
  Host::Handle<Host::GameObject> aspect4x3Root;
  Host::Handle<Host::Text> descriptionLabel;
  Host::Handle<Host::AnimatedElement> confirmationWindow;

  // The buttons of the layout in use, in hierarchy order.
  const std::vector<Host::Handle<StoryElementReplayMenuItem>>& Buttons() const { return buttons_; }
  StoryElementReplayMenuItem* SelectedItem() const { return selected_.Get(); }

  void Initialize(const std::vector<StoryElementReplayItem>& items);
  void OnChapterMenuItemClicked(StoryElementReplayMenuItem* item);
  void SelectItem(StoryElementReplayMenuItem* item);
  void ReplayStoryElement(StoryElementReplayMenuItem* item);
  void ReplaySelectedItem();
  void CloseConfirmationWindow();
  // Developer tools: every start unlocked, on screen only.
  void UnlockAll();

  void Awake() override;

  static void Describe(Host::ComponentSchema<StoryElementReplayController>& s);

 private:
  std::vector<Host::Handle<StoryElementReplayMenuItem>> buttons_;
  Host::Handle<StoryElementReplayMenuItem> selected_;
};

}  // namespace Velmora::UI
