/*
 * Shows the hint window, sells the extra clue and closes through an action that its owner can set.
 * A purchase enters at PurchaseItem, is recognised by its view, raises the clue count in
 * BuyExtraClue, closes the window, sends the reveal command and is broadcast last. Show builds the
 * items once and refreshes them each time; CloseWindow runs the close action, while Hide only
 * takes the panel and blocker down. Windows enter a shared tracker in Awake, and one of them holds
 * the command that opens the first.
 */
#include "hintmode/HintPurchaseController.h"

#include "analytics/AnalyticsKeys.h"
#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hintmode/ExtraClueHintItemController.h"
#include "hintmode/HintPurchaseItem.h"
#include "hints/GenericPromptController.h"
#include "hints/HintsKeys.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "hud/HudQueries.h"
#include "persistence/HintsState.h"
#include "puzzle/HintClues.h"
#include "puzzle/PuzzleEngine.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Puzzle::Hints {

using Bus = GrandCentralDispatch;

// Defined here because the header only forward-declares the item types, and destroying the
// unique_ptr members needs them complete.
HintPurchaseController::HintPurchaseController() = default;
HintPurchaseController::~HintPurchaseController() = default;

bool HintPurchaseController::IsShown() const {
  const Host::AnimatedElement* panel = screenUIElement.Get();
  // Visibility is read from the panel and not kept in a flag, so a window without a panel counts
  // as not shown.
  return panel && panel->IsVisible();
}

HintPurchaseItem* HintPurchaseController::ExtraClueHintItem() const { return _extraClueHintItem.Get(); }

HintPurchaseController* HintPurchaseController::First() {
  const auto& windows = InstancesTracker<HintPurchaseController>::Instances();
  return windows.empty() ? nullptr : windows.front();
}

// --- Showing and hiding.

void HintPurchaseController::Show() {
  if (Host::GameObject* blocker = fullscreenBlocker.Get()) blocker->SetActive(true);
  // Counter and items are brought up to date before the panel shows, so it does not open with old
  // values.
  UpdateTokenCount();
  // The pool doubles as the "items made" mark. Without this test each Show would add another
  // extra-clue controller.
  if (!_hintPurchaseItemPool) CreateItems();
  UpdateItems();
  if (Host::AnimatedElement* panel = screenUIElement.Get()) panel->Show();
}

void HintPurchaseController::Hide() {
  if (Host::GameObject* blocker = fullscreenBlocker.Get()) blocker->SetActive(false);
  if (Host::AnimatedElement* panel = screenUIElement.Get()) panel->Hide();
}

void HintPurchaseController::OnCloseClicked() { CloseWindow(); }

void HintPurchaseController::CloseWindow() {
  // A copy: the action may set a new one.
  const Host::Action close = _onHintPurchaseClose;
  // A set action has to hide the window itself, as nothing follows the call below. The hint mode's
  // action does so by toggling itself off or by calling Hide.
  if (close.IsEmpty()) {
    Hide();
    return;
  }
  close();
}

void HintPurchaseController::StoreStateAndHide(UI::IHideableElement* trigger) {
  // A second hide, even from another trigger, must not overwrite the first record: the window is
  // down by then, so _showOnRestore would turn false and the window would not come back.
  if (_elementHiddenBy) return;
  _elementHiddenBy = trigger;
  _showOnRestore = IsShown();
  if (_showOnRestore) Hide();
}

void HintPurchaseController::RestoreStateAndShow(UI::IHideableElement* trigger) {
  if (!_elementHiddenBy || _elementHiddenBy != trigger) return;
  // Goes through the full Show, so the counter and items are refreshed as well.
  if (_showOnRestore) Show();
  _elementHiddenBy = nullptr;
}

// --- Items.

void HintPurchaseController::CreateItems() {
  _hintPurchaseItemPool = ChildComponentPool<HintPurchaseItem>::Create(parentPurchaseItems.Get(), MinPurchaseItemViews);
  const UI::PrequelGameConfig* config = UI::Hud::ActiveGameConfig();
  auto extraClue = std::make_unique<ExtraClueHintItemController>();
  // This view is the item's identity: PurchaseItem compares against it, not against the type or
  // title.
  _extraClueHintItem = _hintPurchaseItemPool->GetPooledObject();
  // Offered whatever clueHint.enabled says: the extra clue is the window's one item.
  extraClue->Initialize(config ? config->hintConfigs.clueHint : UI::HintItemDef{}, _extraClueHintItem.Get(), this);
  _hintPurchaseItemControllers.push_back(std::move(extraClue));
}

void HintPurchaseController::UpdateTokenCount() {
  if (Host::Text* label = tokenCountLabel.Get()) label->text = Host::Format("x{0}", InfinitySymbol);
}

void HintPurchaseController::UpdateItems() {
  // Does nothing before the first Show, when the list is still empty.
  for (const auto& item : _hintPurchaseItemControllers) item->Update();
}

void HintPurchaseController::PurchaseItem(HintPurchaseItemController* item) {
  if (!item) return;
  // Read before anything runs: buying closes the window and may refresh the items.
  const std::string title = item->HintItemDef().title;
  // The first operand keeps two null views from counting as a match.
  const bool known = item->HintItem() && item->HintItem() == _extraClueHintItem.Get();
  bool bought = false;
  if (known) {
    bought = BuyExtraClue();
  } else {
    Host::Log::ErrorFormat("Unknown hint item purchased: {0}", title);
  }
  // Runs after a failed purchase too, so an item that has just sold out is redrawn as such.
  UpdateItems();
  // Mended: an unknown item (or a sold-out one) bought nothing, so it is not reported as a purchase to analytics.
  if (bought) Bus::Broadcast<IPurchasedHint, std::string, std::string>(title, std::string{});
}

bool HintPurchaseController::BuyExtraClue() {
  // Never past the puzzle's hint clues: a second confirmation in one frame buys nothing more.
  HintsState* hints = UI::Hud::CurrentHintsState();
  // Missing hints state takes the same way out as a sold-out puzzle: a warning, a closed window
  // and false. On success the count has already gone up here, before the save below.
  if (!hints || !HintClues::TryBuyOne(*hints, UI::Hud::CurrentPuzzle())) {
    Host::Log::Warning("Every hint clue of this puzzle is bought already; nothing was bought.");
    CloseWindow();
    return false;
  }
  // Deducts nothing (the supply is unlimited), reports the total and saves the new clue count.
  if (PuzzleEngine* engine = UI::Hud::CurrentPuzzleEngine()) {
    const UI::PrequelGameConfig* config = UI::Hud::ActiveGameConfig();
    // Without a configuration the cost is passed as 0.
    engine->SaveHintPurchase(config ? config->hintConfigs.clueHint.cost : 0);
  } else {
    Host::Log::Warning("A hint clue was bought outside a story puzzle; it is not saved.");
  }
  // Closing comes before the reveal: when hint mode is on, it gives back the HUD elements that
  // were put away, the clue panel among them, before the clue is revealed.
  CloseWindow();
  if (Bus::IsCommandRegistered<UI::IRevealExtraClue>()) Bus::Command<UI::IRevealExtraClue>();
  // True even when nobody answers the reveal command, since the clue is bought by then.
  return true;
}

// --- Bus.

void HintPurchaseController::OnPuzzleEngineState(GameState state) {
  // The window is its own trigger, so Resume brings it back only if this Pause hid it.
  if (state == GameState::Pause) StoreStateAndHide(this);
  if (state == GameState::Resume) RestoreStateAndShow(this);
}

void HintPurchaseController::OnButterflyPointsChanged(int) {
  UpdateTokenCount();
  UpdateItems();
}

void HintPurchaseController::ShowFirstWindow() {
  // Looks the window up at each call, so the command does not depend on which window registered
  // it.
  if (HintPurchaseController* window = First()) window->Show();
}

void HintPurchaseController::RegisterShowCommand() {
  // One window answers for all. Later windows return here with _answersShowCommand still false and
  // so leave the command alone when destroyed.
  if (Bus::IsCommandRegistered<IShowHintPurchaseWindow>()) return;
  Bus::RegisterCommand<IShowHintPurchaseWindow>(&HintPurchaseController::ShowFirstWindow);
  _answersShowCommand = true;
}

void HintPurchaseController::Awake() {
  InstancesTracker<HintPurchaseController>::Register(this);
  Bus::RegisterBroadcastListener<PuzzleEngine, GameState>({this, &HintPurchaseController::OnPuzzleEngineState});
  Bus::RegisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &HintPurchaseController::OnButterflyPointsChanged});
  RegisterShowCommand();
  _registered = true;
}

void HintPurchaseController::OnDestroy() {
  if (!_registered) return;
  _registered = false;
  // Must come before First() is asked below, or this window could be found as its own successor
  // and register the command again while being destroyed.
  InstancesTracker<HintPurchaseController>::Deregister(this);
  Bus::DeregisterBroadcastListener<PuzzleEngine, GameState>({this, &HintPurchaseController::OnPuzzleEngineState});
  Bus::DeregisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &HintPurchaseController::OnButterflyPointsChanged});
  if (_answersShowCommand) {
    _answersShowCommand = false;
    // Dropped before the successor registers, because RegisterShowCommand returns at once while
    // the command is still taken.
    Bus::DeregisterCommand<IShowHintPurchaseWindow>();
    // The next window takes over the command.
    if (HintPurchaseController* next = First()) next->RegisterShowCommand();
  }
  // The item logic lets go of the views before they go.
  _hintPurchaseItemControllers.clear();
}

void HintPurchaseController::Describe(Host::ComponentSchema<HintPurchaseController>& s) {
  s.Field("tokenCountLabel", &HintPurchaseController::tokenCountLabel);
  s.Field("cancelButton", &HintPurchaseController::cancelButton);
  s.Field("availableSprite", &HintPurchaseController::availableSprite);
  s.Field("unavailableSprite", &HintPurchaseController::unavailableSprite);
  s.Field("parentPurchaseItems", &HintPurchaseController::parentPurchaseItems);
  s.Field("fullscreenBlocker", &HintPurchaseController::fullscreenBlocker);
  s.Field("screenUIElement", &HintPurchaseController::screenUIElement);
  s.Field("genericPrompt", &HintPurchaseController::genericPrompt);
  s.Method("Show", &HintPurchaseController::Show);
  s.Method("Hide", &HintPurchaseController::Hide);
  s.Method("OnCloseClicked", &HintPurchaseController::OnCloseClicked);
  s.Method("OnMoreInfoClicked", &HintPurchaseController::OnMoreInfoClicked);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::HintPurchaseController)
