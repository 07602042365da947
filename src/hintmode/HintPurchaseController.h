// The hint window: the hint items the player buys with butterflies (only the extra clue is offered),
// the token counter ("x∞": the supply is unlimited), a cancel button and a touch blocker behind it.
// Opened by the hint mode and directly by hint markers (the shelf's, the level scripts'), always the
// first tracked window (InstancesTracker<HintPurchaseController>). Its visibility follows Show and
// Hide only; it does not look at the hint mode.
//
// Bus, from wake to destruction: the puzzle engine's life cycle (Pause hides the window with itself as
// trigger, Resume gives it back), IButterflyPointsChanged (refresh), and Command<IShowHintPurchaseWindow>
// answered by the first tracked window. Raises Broadcast<IPurchasedHint, string, string> after a
// purchase and sends Command<IRevealExtraClue> when a clue was bought.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ChildComponentPool.h"
#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class GameObject;
class Text;
class UIButton;
}  // namespace Host

namespace Velmora {
enum class GameState;
}

namespace Velmora::Puzzle::Hints {

class GenericPromptController;
class HintPurchaseItem;
class HintPurchaseItemController;

class HintPurchaseController : public Host::Component, public UI::IHideableElement {
 public:
  static constexpr const char* InfinitySymbol = "∞";
  // The item pool holds at least this many views.
  static constexpr int MinPurchaseItemViews = 4;

  Host::Handle<Host::Text> tokenCountLabel;
  Host::Handle<Host::UIButton> cancelButton;
  // Sprite paths ("Collection/Frame") of an item's purchase button: can be bought, sold out.
  std::string availableSprite;
  std::string unavailableSprite;
  Host::Handle<Host::GameObject> parentPurchaseItems;
  Host::Handle<Host::GameObject> fullscreenBlocker;
  Host::Handle<Host::AnimatedElement> screenUIElement;
  Host::Handle<GenericPromptController> genericPrompt;

  HintPurchaseController();
  ~HintPurchaseController() override;

  // The window panel is up.
  bool IsShown() const;
  // The first window of the scene; null without one.
  static HintPurchaseController* First();
  const std::vector<std::unique_ptr<HintPurchaseItemController>>& ItemControllers() const { return _hintPurchaseItemControllers; }
  HintPurchaseItem* ExtraClueHintItem() const;

  // The items are made on the first Show and refreshed on every one.
  void Show();
  void Hide();
  // What closing the window does (the hint mode sets it); without one, closing only hides the window.
  void Initialize(Host::Action onHintPurchaseClose) { _onHintPurchaseClose = std::move(onHintPurchaseClose); }
  void PurchaseItem(HintPurchaseItemController* item);
  // The cancel button.
  void OnCloseClicked();
  void OnMoreInfoClicked() {}

  void StoreStateAndHide(UI::IHideableElement* trigger) override;
  void RestoreStateAndShow(UI::IHideableElement* trigger) override;

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<HintPurchaseController>& s);

 private:
  void CloseWindow();
  void UpdateTokenCount();
  void UpdateItems();
  void CreateItems();
  // False when every hint clue is bought already (nothing changes then).
  bool BuyExtraClue();
  void OnPuzzleEngineState(GameState state);
  void OnButterflyPointsChanged(int newTotal);
  void RegisterShowCommand();
  static void ShowFirstWindow();

  Host::Action _onHintPurchaseClose;
  std::unique_ptr<ChildComponentPool<HintPurchaseItem>> _hintPurchaseItemPool;
  Host::Handle<HintPurchaseItem> _extraClueHintItem;
  std::vector<std::unique_ptr<HintPurchaseItemController>> _hintPurchaseItemControllers;
  UI::IHideableElement* _elementHiddenBy = nullptr;
  bool _showOnRestore = false;
  bool _registered = false;
  bool _answersShowCommand = false;
};

}  // namespace Velmora::Puzzle::Hints
