// One marble of the win screen: it stands for one awareness item and shows its picture while that
// item is unlocked; a newly unlocked item's picture fades in over RevealAnimDuration. Its label reads
// the item's display name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "ui/config/TolvennAwarenessItem.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
class Text;
}  // namespace Host

namespace Velmora::Puzzle {

class WinScreenMarble : public Host::Component {
 public:
  static constexpr float RevealAnimDuration = 0.75f;

  Host::Handle<Host::Image> marble;
  // Optional: the name under the marble. Written from the item, so the screen never names one animal
  // under another's marble (authored names drifted from the configuration's order once).
  Host::Handle<Host::Text> label;

  static void Describe(Host::ComponentSchema<WinScreenMarble>& s);

  // The item given at Initialize; none before, or when the configuration had no item for the marble.
  const std::optional<UI::TolvennAwarenessItem>& awarenessItem() const { return awarenessItem_; }
  bool IsUnlocked() const { return _unlocked; }
  bool StandsFor(const std::string& nameID) const { return awarenessItem_ && awarenessItem_->nameID == nameID; }

  void Initialize(const UI::TolvennAwarenessItem& item, const std::vector<std::string>& unlockedBonusItemIDs);
  // No item for this marble: its picture stays hidden.
  void InitializeWithoutItem();
  Host::Routine Reveal();

 private:
  void ShowPicture(bool shown);

  std::optional<UI::TolvennAwarenessItem> awarenessItem_;
  bool _unlocked = false;
};

}  // namespace Velmora::Puzzle
