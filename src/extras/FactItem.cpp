/*
 * Turns an awareness item and the active save into the look and state of one button. The item
 * overload works out the lock and passes it to the display overload, which Unlock also uses to
 * redraw the button. Clicks are forwarded to the stored callback along with this object.
 */
#include "extras/FactItem.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "menus/MainMenuEngine.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::UI {

void FactItem::Initialize(const TolvennAwarenessItem& item, Click onClick) {
  item_ = item;
  const auto save = MainMenuEngine::ActiveSave();
  // Stays locked when there is no active save or it has no unlocks state.
  bool unlocked = false;
  if (save && save->unlocksState) {
    const auto& ids = save->unlocksState->unlockedBonusItemIDs;
    unlocked = std::find(ids.begin(), ids.end(), item.nameID) != ids.end();
  }
  Initialize(item.displayName, !unlocked);
  onClick_ = std::move(onClick);
}

void FactItem::Initialize(const std::string& displayName, bool locked) {
  locked_ = locked;
  if (auto* title = titleLabel.Get()) {
    title->text = displayName;
    title->color.a = locked ? 0.5f : 1.0f;
  }
  // Switches the image's whole object, so its children are hidden with it.
  if (auto* image = marble.Get()) image->gameObject()->SetActive(!locked);
  if (auto* b = button.Get()) locked ? b->DisableButton() : b->EnableButton();
}

// Takes the title from the stored item, so the item overload has to run first or the title becomes
// empty.
void FactItem::Unlock() { Initialize(item_.displayName, false); }

void FactItem::HandleClick() {
  Host::Log::Info("Handle Click");
  // The callback is empty until the item overload has run.
  if (onClick_) onClick_(this);
}

void FactItem::Describe(Host::ComponentSchema<FactItem>& s) {
  s.Field("button", &FactItem::button).Field("titleLabel", &FactItem::titleLabel).Field("marble", &FactItem::marble);
  s.Method("HandleClick", &FactItem::HandleClick);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::FactItem)
