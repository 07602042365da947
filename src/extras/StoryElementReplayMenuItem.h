// One replayable story start on the story tab: its thumbnail (the locked one until the player has
// got past the start, or after a finished playthrough) and the click that asks to replay it.
#pragma once

#include <functional>
#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/config/StoryElementReplayItem.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
class UIButton;
}  // namespace Host

namespace Velmora::UI {

class StoryElementReplayMenuItem : public Host::Component {
 public:
  using Click = std::function<void(StoryElementReplayMenuItem*)>;

  Host::Handle<Host::UIButton> button;
  Host::Handle<Host::Image> thumbnailImage;

  const StoryElementReplayItem& UnlockItem() const { return item_; }
  bool IsLocked() const { return locked_; }

  // Locked when the element's comparable position is at or past the furthest one reached and no
  // playthrough has been finished (an element outside the storyline counts as position -1).
  void Initialize(const StoryElementReplayItem& item, Click onClick);
  void Initialize(const std::string& thumbnail, bool locked);
  // Display only: nothing is saved.
  void Unlock();
  void HandleClick();

  static void Describe(Host::ComponentSchema<StoryElementReplayMenuItem>& s);

 private:
  StoryElementReplayItem item_;
  Click onClick_;
  bool locked_ = true;
};

}  // namespace Velmora::UI
