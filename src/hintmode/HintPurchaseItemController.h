// The logic of one hint item of the hint window: its texts, whether it is sold out, and the purchase
// question of its button ("Spend Two Butterflies For This Hint?", or "This hint is sold out!" with a
// confirm button only). The token supply is unlimited, so an item is never refused for its cost.
#pragma once

#include <array>
#include <string>

#include "host/objects/Handle.h"
#include "ui/config/HintItemDef.h"

namespace Velmora {
struct HintsState;
class TolvennsPuzzleGameSave;
}  // namespace Velmora

namespace Velmora::UI {
class PrequelGameConfig;
}

namespace Velmora::Puzzle {
class PuzzleStoryElement;
}

namespace Velmora::Puzzle::Hints {

class HintPurchaseController;
class HintPurchaseItem;

enum class PurchaseableState { Available = 0, SoldOut = 1 };

class HintPurchaseItemController {
 public:
  static constexpr const char* SoldOutShortText = "Sold Out!";
  static constexpr const char* SoldOutLongtext = "This hint is sold out!";
  static constexpr const char* CostTextFormat = "Cost: {0} x ";
  static constexpr const char* PurchaseHintPromptText = "Spend {0} {1} For This Hint?";
  static constexpr const char* ButterflyText = "Butterfly";
  static constexpr const char* ButterfliesText = "Butterflies";
  static constexpr std::array<const char*, 10> NumberTexts{"Zero", "One",   "Two",   "Three", "Four",
                                                           "Five", "Six",   "Seven", "Eight", "Nine"};

  virtual ~HintPurchaseItemController();

  // Stores the three and listens to the view's purchase button.
  void Initialize(UI::HintItemDef definition, HintPurchaseItem* view, HintPurchaseController* window);

  const UI::HintItemDef& HintItemDef() const { return _hintItemDef; }
  // Null once the view or the window is gone.
  HintPurchaseItem* HintItem() const;
  HintPurchaseController* GetHintPurchaseController() const;
  // Each none outside a running puzzle.
  TolvennsPuzzleGameSave* ActiveSave() const;
  HintsState* CurrentHintsState() const;
  const PuzzleStoryElement* CurrentPuzzle() const;
  const UI::PrequelGameConfig* GameConfig() const;

  PurchaseableState GetPurchaseableState() const { return IsSoldOut() ? PurchaseableState::SoldOut : PurchaseableState::Available; }
  // The purchase question for a cost: the number as a word for 0 to 9, as digits otherwise.
  static std::string PurchasePrompt(int cost);

  virtual void Update();
  virtual std::string GetTitle() const { return _hintItemDef.title; }
  virtual std::string GetDescription() const { return _hintItemDef.description; }
  virtual bool IsSoldOut() const = 0;
  virtual void OnCancelPurchase() {}

  // The view's purchase button.
  void OnTryPurchaseClick();

 private:
  void OnPurchase();
  void StopListening();

  UI::HintItemDef _hintItemDef;
  Host::Handle<HintPurchaseItem> _hintItem;
  Host::Handle<HintPurchaseController> _hintPurchaseController;
};

}  // namespace Velmora::Puzzle::Hints
