// A win-screen marble: its picture shown for an unlocked item, and the reveal of a new one.
#include "puzzle/winscreen/WinScreenMarble.h"

#include <algorithm>

#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Velmora::Puzzle {

void WinScreenMarble::Describe(Host::ComponentSchema<WinScreenMarble>& s) {
  s.Field("marble", &WinScreenMarble::marble).Field("label", &WinScreenMarble::label);
}

// Keeps its own copy of the item, which StandsFor later uses to match a name to this marble.
void WinScreenMarble::Initialize(const UI::TolvennAwarenessItem& item, const std::vector<std::string>& unlockedBonusItemIDs) {
  awarenessItem_ = item;
  _unlocked = std::find(unlockedBonusItemIDs.begin(), unlockedBonusItemIDs.end(), item.nameID) != unlockedBonusItemIDs.end();
  if (Host::Text* name = label.Get()) name->text = item.displayName;
  ShowPicture(_unlocked);
}

// Drops any earlier item and its label text; without an item StandsFor is false for every name, so
// no reveal can pick this marble.
void WinScreenMarble::InitializeWithoutItem() {
  awarenessItem_.reset();
  _unlocked = false;
  if (Host::Text* name = label.Get()) name->text.clear();
  ShowPicture(false);
}

Host::Routine WinScreenMarble::Reveal() {
  Host::Image* picture = marble.Get();
  if (!picture) co_return;
  // Made transparent before it is activated, so the picture does not flash at full strength for a
  // frame.
  picture->color.a = 0;
  ShowPicture(true);
  const float start = Host::Time::time();
  while (true) {
    const float elapsed = Host::Time::time() - start;
    if (elapsed >= RevealAnimDuration) break;
    // Linear: after 0.3 of 0.75 seconds alpha is 0.4. The handle is read again each frame because
    // the image may vanish between yields.
    if (Host::Image* image = marble.Get()) image->color.a = elapsed / RevealAnimDuration;
    co_yield nullptr;
  }
  // The loop leaves before writing a value of 1 or more, so the final alpha is set here.
  if (Host::Image* image = marble.Get()) image->color.a = 1;
}

void WinScreenMarble::ShowPicture(bool shown) {
  if (Host::Image* picture = marble.Get()) picture->gameObject()->SetActive(shown);
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::WinScreenMarble)
