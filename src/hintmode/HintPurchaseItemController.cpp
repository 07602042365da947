/*
 * Drives one item view. Initialize binds the definition, view and window and subscribes to the
 * button; Update then pushes texts, price and button picture into the view. A click asks through
 * the window's prompt, and a confirmed question is handed back to the window, which does the
 * buying. The subclass's IsSoldOut steers both Update and the click. View and window sit in
 * handles that are resolved at each use, so when one is gone the step that needs it is skipped.
 */
#include "hintmode/HintPurchaseItemController.h"

#include <string>

#include "hintmode/HintPurchaseController.h"
#include "hintmode/HintPurchaseItem.h"
#include "hints/GenericPromptController.h"
#include "host/core/Format.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "host/ui/UISprite.h"
#include "hud/HudQueries.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Puzzle::Hints {

// The button's listener holds a plain pointer to this object, so it has to be removed before the
// object dies, or a later click would call into freed memory.
HintPurchaseItemController::~HintPurchaseItemController() { StopListening(); }

// Can be called again for another view. The old listener is removed first, while _hintItem still
// names the old view; after the reassignment that button could no longer be found. Binding the
// same view twice therefore leaves one listener, not two.
void HintPurchaseItemController::Initialize(UI::HintItemDef definition, HintPurchaseItem* view, HintPurchaseController* window) {
  StopListening();
  _hintItemDef = std::move(definition);
  _hintItem = Host::Handle<HintPurchaseItem>(view);
  _hintPurchaseController = Host::Handle<HintPurchaseController>(window);
  if (Host::UIButton* button = view ? view->purchaseButton.Get() : nullptr)
    button->onClick.AddListener({this, &HintPurchaseItemController::OnTryPurchaseClick});
}

void HintPurchaseItemController::StopListening() {
  HintPurchaseItem* view = _hintItem.Get();
  if (Host::UIButton* button = view ? view->purchaseButton.Get() : nullptr)
    button->onClick.RemoveListener({this, &HintPurchaseItemController::OnTryPurchaseClick});
}

HintPurchaseItem* HintPurchaseItemController::HintItem() const { return _hintItem.Get(); }
HintPurchaseController* HintPurchaseItemController::GetHintPurchaseController() const { return _hintPurchaseController.Get(); }

TolvennsPuzzleGameSave* HintPurchaseItemController::ActiveSave() const { return ActiveGameSave(); }

HintsState* HintPurchaseItemController::CurrentHintsState() const { return UI::Hud::CurrentHintsState(); }
const PuzzleStoryElement* HintPurchaseItemController::CurrentPuzzle() const { return UI::Hud::CurrentPuzzle(); }
const UI::PrequelGameConfig* HintPurchaseItemController::GameConfig() const { return UI::Hud::ActiveGameConfig(); }

// A cost of 1 gives "Spend One Butterfly For This Hint?", 12 gives "Spend 12 Butterflies For This
// Hint?", and 0 takes the plural as well.
std::string HintPurchaseItemController::PurchasePrompt(int cost) {
  // Only 0 to 9 have words; any other cost shows its digits rather than reading past the table.
  const std::string number = cost >= 0 && cost < static_cast<int>(NumberTexts.size())
                                 ? NumberTexts[static_cast<std::size_t>(cost)]
                                 : std::to_string(cost);
  return Host::Format(PurchaseHintPromptText, number, cost == 1 ? ButterflyText : ButterfliesText);
}

void HintPurchaseItemController::Update() {
  HintPurchaseItem* view = _hintItem.Get();
  if (!view) return;
  if (Host::Text* title = view->titleLabel.Get()) title->text = GetTitle();
  if (Host::Text* description = view->descriptionLabel.Get()) description->text = GetDescription();
  const bool soldOut = IsSoldOut();
  // The format ends in "x " because the butterfly picture completes it: a cost of 3 reads "Cost: 3
  // x " and then the picture. When sold out, the short text replaces the price and the picture is
  // hidden with it.
  if (Host::Text* cost = view->costLabel.Get()) cost->text = soldOut ? SoldOutShortText : Host::Format(CostTextFormat, _hintItemDef.cost);
  if (Host::Image* butterfly = view->butterflyImage.Get()) butterfly->gameObject()->SetActive(!soldOut);
  Host::UIButton* button = view->purchaseButton.Get();
  Host::Image* picture = button ? button->gameObject()->GetComponent<Host::Image>() : nullptr;
  const HintPurchaseController* window = _hintPurchaseController.Get();
  // Both sprite paths belong to the window, so without it the picture stays as it is; an empty
  // path also keeps the current sprite.
  if (picture && window) {
    const std::string& sprite = GetPurchaseableState() == PurchaseableState::Available ? window->availableSprite : window->unavailableSprite;
    if (!sprite.empty()) Host::UISprite::Apply(*picture, Host::UISprite::Load(sprite));
  }
}

void HintPurchaseItemController::OnTryPurchaseClick() {
  HintPurchaseController* window = _hintPurchaseController.Get();
  GenericPromptController* prompt = window ? window->genericPrompt.Get() : nullptr;
  if (!prompt) return;
  // The state is worked out at the click, not taken from the last Update. The empty lambda still
  // counts as an action and so keeps the confirm button visible, while the empty braces hide
  // cancel.
  if (GetPurchaseableState() == PurchaseableState::SoldOut) {
    prompt->Show(std::string(SoldOutLongtext), [] {}, {});
    return;
  }
  // The prompt may belong to another object and outlive the window, which owns this item: each answer
  // checks the window is still there first.
  Host::Handle<HintPurchaseController> owner = _hintPurchaseController;
  prompt->Show(PurchasePrompt(_hintItemDef.cost), Host::Action([owner, this] {
                 if (owner.Get()) OnPurchase();
               }),
               Host::Action([owner, this] {
                 if (owner.Get()) OnCancelPurchase();
               }));
}

void HintPurchaseItemController::OnPurchase() {
  if (HintPurchaseController* window = _hintPurchaseController.Get()) window->PurchaseItem(this);
}

}  // namespace Velmora::Puzzle::Hints
