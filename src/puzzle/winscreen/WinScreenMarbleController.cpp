// The win screen's marbles: their start state and the unlock-and-reveal of the puzzle's items.
#include "puzzle/winscreen/WinScreenMarbleController.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/winscreen/WinScreenMarble.h"
#include "puzzle/winscreen/WinScreenSources.h"

namespace Velmora::Puzzle {

void WinScreenMarbleController::Describe(Host::ComponentSchema<WinScreenMarbleController>& s) {
  s.Field("marbles", &WinScreenMarbleController::marbles);
}

void WinScreenMarbleController::InitializeMarbles() {
  static const std::vector<UI::TolvennAwarenessItem> noItems;
  static const std::vector<std::string> noneUnlocked;
  const auto* items = WinScreenSources::AwarenessItems();
  if (!items) items = &noItems;
  const auto* unlocked = WinScreenSources::UnlockedBonusItemIDs();
  if (!unlocked) unlocked = &noneUnlocked;
  for (std::size_t i = 0; i < marbles.size(); ++i) {
    WinScreenMarble* marble = marbles[i].Get();
    if (!marble) continue;
    // Mended: more marbles than configured items read past the item list; the extra marbles stay hidden.
    if (i >= items->size()) {
      Host::Log::ErrorFormat("Win screen marble {0} has no awareness item; it stays hidden.", i);
      marble->InitializeWithoutItem();
      continue;
    }
    marble->Initialize((*items)[i], *unlocked);
  }
}

Host::Routine WinScreenMarbleController::UnlockBonusItemsAndRevealMarbles(std::vector<std::string> awarenessItems) {
  for (const std::string& nameID : awarenessItems) {
    // Looked up again per item: the record may be replaced (a reload) while a reveal runs.
    std::vector<std::string>* unlocked = WinScreenSources::UnlockedBonusItemIDs();
    if (!unlocked) co_return;
    if (std::find(unlocked->begin(), unlocked->end(), nameID) != unlocked->end()) continue;
    unlocked->push_back(nameID);
    // Mended: an item without a marble read past the marble list; it is unlocked, but nothing is revealed.
    WinScreenMarble* marble = MarbleFor(nameID);
    if (!marble) {
      Host::Log::ErrorFormat("No win screen marble for awareness item: {0}", nameID);
      continue;
    }
    co_yield marble->Reveal();
  }
}

WinScreenMarble* WinScreenMarbleController::MarbleFor(const std::string& nameID) const {
  for (const auto& marble : marbles)
    if (marble && marble->StandsFor(nameID)) return marble.Get();
  return nullptr;
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::WinScreenMarbleController)
