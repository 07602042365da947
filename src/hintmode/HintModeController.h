// The hint mode of the puzzle screen and its HUD button. Switching it on sets a lifted piece down (or
// shakes the camera and stays off when the level script cannot), puts the shelf, the clue panel and
// the instructions button away with the hint window as trigger, switches shelf taps off and opens the
// hint window; switching it off gives back exactly what was visible before. Broadcasts
// IHintModeEnabled after every switch. Also keeps the pools of world hint markers and piece targets
// (one marker per piece and per custom target of the level script, plus one) and a few piece hints.
//
// Bus, from wake to destruction: Command<IShowHintsButton, bool>, Command<IEnableHintModeToggle, bool>,
// Command<IShowHintPurchaseCancelButton, bool>, Request<HintModeController>; listens to the puzzle
// engine's life cycle (Start rebuilds the pools; Pause and Resume hide and give back the button),
// ICompletedSoftTransition (pools) and IPerformedPlayerAction (a removed piece's marker goes back).
#pragma once

#include <memory>

#include "board/play/PlayerAction.h"
#include "framework/ChildComponentPool.h"
#include "framework/ObjectPool.h"
#include "hintmode/PuzzlePieceHintTarget.h"
#include "hints/EnvironmentHintIndicator.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/config/HintConfigs.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class GameObject;
}  // namespace Host

namespace Velmora {
enum class GameState;
}

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Puzzle {
class ICustomPuzzleController;
}

namespace Velmora::Puzzle::Hints {

class HintPurchaseController;

class HintModeController : public Host::Component, public UI::IHideableElement {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;

  Host::Handle<Host::AnimatedButton> hintModeButton;
  Host::Handle<Host::AnimatedElement> hintModeButtonElement;
  // Holds the marker template the indicator pool copies.
  Host::Handle<Host::GameObject> envHintIndicatorsParent;

  // Queries.
  bool IsHintModeEnabled() const { return _hintModeEnabled; }
  // The game configuration's hint section, taken at wake (defaults without a configuration).
  const UI::HintConfigs& HintConfigs() const { return _hintConfigs; }
  HintPurchaseController* HintPurchaseWindow() const;
  ChildComponentPool<EnvironmentHintIndicator>* EnvHintIndicatorPool() const { return _envHintIndicatorPool.get(); }
  ObjectPool<PuzzlePieceHintTarget>* PuzzlePieceHintTargetPool() const { return _puzzlePieceHintTargetPool.get(); }

  // Changes.
  void ToggleHintMode();
  // Shows or hides the button's panel (animated) and enables or disables the button with it.
  void EnableHintsButton(bool show);
  // The button only; its panel is left as it is.
  void EnableHintModeToggle(bool enable);
  void ShowHintPurchaseWindowCancelButton(bool show);
  // The tutorial's reminder: the hint button pulses twice (and the line is logged), when it is shown.
  void AnimateHintButton();
  void StoreStateAndHide(UI::IHideableElement* trigger) override;
  void RestoreStateAndShow(UI::IHideableElement* trigger) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<HintModeController>& s);

 private:
  // Hides made while no hint window is found are recorded under this stand-in, never under the
  // controller itself (that is the pause's trigger).
  class NoWindow : public UI::IHideableElement {
   public:
    void StoreStateAndHide(UI::IHideableElement*) override {}
    void RestoreStateAndShow(UI::IHideableElement*) override {}
  };

  void EnterHintMode();
  void LeaveHintMode();
  void OnHintPurchaseClose();
  UI::IHideableElement* WindowTrigger();
  ICustomPuzzleController* LevelScript() const;
  void ShakeCamera() const;
  void InitializePuzzleItemHintPool();
  void RemovePuzzlePieceIndicators(IsoPolyomino* piece);
  void OnPuzzleEngineState(GameState state);
  void OnSoftTransition() { InitializePuzzleItemHintPool(); }
  void OnPerformedPlayerAction(PlayerAction action, IsoPolyomino* piece);
  HintModeController* Self() { return this; }

  bool _hintModeEnabled = false;
  Host::Handle<HintPurchaseController> _hintPurchaseController;
  bool _enableHintModeButtonOnRestore = false;
  UI::IHideableElement* _hintButtonHiddenBy = nullptr;
  // The trigger hint mode hid the HUD with; none while hint mode is off.
  UI::IHideableElement* _hintModeTrigger = nullptr;
  std::unique_ptr<ChildComponentPool<EnvironmentHintIndicator>> _envHintIndicatorPool;
  std::unique_ptr<ObjectPool<PuzzlePieceHintTarget>> _puzzlePieceHintTargetPool;
  UI::HintConfigs _hintConfigs;
  NoWindow _noWindow;
  bool _registered = false;
};

}  // namespace Velmora::Puzzle::Hints
