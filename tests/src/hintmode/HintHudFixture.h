// The puzzle HUD template with the hint mode and the hint window over a stand-in puzzle (HudFixture):
// a configuration with the extra-clue offer, hint clues, the bus's hint broadcasts recorded, and
// helpers to open the window and buy through its prompt as the player would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsKeys.h"
#include "framework/GameConfig.h"
#include "hintmode/HintModeController.h"
#include "hintmode/HintPurchaseController.h"
#include "hintmode/HintPurchaseItem.h"
#include "hints/GenericPromptController.h"
#include "hints/HintsKeys.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "hud/ClueUIController.h"
#include "src/hud/HudFixture.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/ShelfKeys.h"
#include "ui/config/PrequelGameConfig.h"

namespace Testing {

class HintHudFixture : public HudFixture {
 protected:
  using HintModeController = Velmora::Puzzle::Hints::HintModeController;
  using HintPurchaseController = Velmora::Puzzle::Hints::HintPurchaseController;

  HintHudFixture() {
    config.hintConfigs.clueHint = {"Extra Clue {0} of {1}", "One more clue.", 1, true};
    Bus::RegisterRequest<Velmora::GameConfig>(Host::Delegate<Velmora::GameConfig*()>([this] { return &config; }));
    Bus::RegisterBroadcastListener<Velmora::Puzzle::Hints::IHintModeEnabled, bool>(
        Host::Delegate<void(bool)>([this](bool on) { hintModeBroadcasts.push_back(on); }));
    Bus::RegisterBroadcastListener<Velmora::IPurchasedHint, std::string, std::string>(
        Host::Delegate<void(std::string, std::string)>([this](std::string hint, std::string target) { purchases.emplace_back(hint, target); }));
  }

  // Three standard clues and the given number of hint clues; the HUD loaded and started.
  void Open(int hintClues) {
    for (const char* text : {"The ottoman stands by the window.", "The lamp is never on the rug.", "Nothing under the table."})
      puzzle.clues.push_back({text, {}, {}});
    for (int i = 1; i <= hintClues; ++i) puzzle.hintClues.push_back({"Hint clue " + std::to_string(i), {}, {}});
    MakePieces({"Ottoman", "Table"});
    LoadHud();
    Engine(Velmora::GameState::Init);
    Engine(Velmora::GameState::Start);
    // What the working phase puts up.
    Bus::Command<Velmora::UI::IShowClues, int, bool>(1, false);
    Bus::Command<Velmora::UI::IShowPuzzlePieceShelf, std::vector<IsoPolyomino*>, bool>({}, false);
    Frames(30);
    mode = Find<HintModeController>();
    window = Find<HintPurchaseController>();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(window, nullptr);
  }

  Velmora::Puzzle::Hints::HintPurchaseItem* Item() const { return window->ExtraClueHintItem(); }
  Velmora::Puzzle::Hints::GenericPromptController* Prompt() const { return window->genericPrompt.Get(); }
  std::string PromptText() const { return Prompt()->promptLabel.Get()->text; }
  static bool Active(Host::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Visible(Host::GameObject* o) {
    auto* e = o ? o->GetComponent<Host::AnimatedElement>() : nullptr;
    return e && e->IsVisible();
  }
  bool ShelfVisible() const { return Visible(Child("Shelf Panel")); }
  bool HintButtonVisible() const { return Visible(Child("Bar/Hint")); }
  bool InstructionsButtonVisible() const { return Visible(Child("Bar/Rules")); }
  bool CluesVisible() const { return Find<Velmora::UI::ClueUIController>()->IsShowing(); }
  // The player taps the item's purchase button and answers yes.
  void Buy() {
    Item()->purchaseButton.Get()->Press();
    Prompt()->confirmButton.Get()->Press();
  }

  Velmora::UI::PrequelGameConfig config;
  std::vector<bool> hintModeBroadcasts;
  std::vector<std::pair<std::string, std::string>> purchases;
  HintModeController* mode = nullptr;
  HintPurchaseController* window = nullptr;
};

}  // namespace Testing
