// The action callout of puzzle 5-2: over the selected guard flag, a dock of up to three buttons,
// guard, clear and remove (the Neutral mark). A press writes the flag's mark (which runs the level
// script's change path), plays the mark's sound and closes the callout. The tutorial's examples
// switch single actions off (hidden, or an invisible placeholder that keeps its space), pulse a
// button, and make every button non-pressable.
//
// The button of the flag's current mark is hidden. The dock turns blue (right) or orange (wrong)
// once the flag's correctness may be shown and it carries a mark; default colours otherwise.
//
// Registered from wake to destruction: IHighlightGuardFlagAction, IUnhighlightGuardFlagAction
// (GuardFlagState), IEnableGuardFlagCalloutInteraction (bool). Listed in
// InstancesTracker<GuardFlagCalloutController>.
#pragma once

#include <map>

#include "board/play/CalloutController.h"
#include "host/objects/Handle.h"
#include "host/ui/UIButton.h"
#include "persistence/GuardFlagState.h"
#include "puzzle/levels/GuardFlag.h"

namespace Host {
class UIButton;
}

namespace Velmora::Puzzle {

class GuardFlag;

class GuardFlagCalloutController : public Logic::Iso::CalloutController {
 public:
  static void Describe(Host::ComponentSchema<GuardFlagCalloutController>& s);

  static constexpr float HighlightEffectDuration = 0.5f;
  static constexpr float ScaleFactor = 1.1f;
  static constexpr float CalloutYOffset = 0.6f;  // world units above the flag
  static constexpr Host::Color HighlightColor{1, 1, 1, 1};
  static constexpr Host::Color CorrectColor{0, 0, 1, 1};
  static constexpr Host::Color IncorrectColor{1, 0.5f, 0, 1};

  Host::Handle<Host::UIButton> guardButton;
  Host::Handle<Host::UIButton> clearButton;
  Host::Handle<Host::UIButton> removeButton;

  GuardFlag* Target() const { return target_.Get(); }
  Host::UIButton* GetButtonForFlag(GuardFlagState state) const;
  bool IsFlagStateEnabled(GuardFlagState state) const { return enabled_.at(state); }

  void Show(GuardFlag* guardFlag);
  void Hide();
  void OnButtonClicked(Host::UIButton* button);
  void EnableFlagState(GuardFlagState state);
  void DisableFlagState(GuardFlagState state, bool occupyUISpace);
  void HighlightGuardFlagAction(GuardFlagState state);
  void UnhighlightGuardFlagAction(GuardFlagState state);
  void EnableInteraction(bool enable);

  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateButton(GuardFlagState state);
  void UpdateDockColor();
  void OnGuardClicked() { OnButtonClicked(guardButton.Get()); }
  void OnClearClicked() { OnButtonClicked(clearButton.Get()); }
  void OnRemoveClicked() { OnButtonClicked(removeButton.Get()); }

  Host::Handle<GuardFlag> target_;
  std::map<GuardFlagState, bool> enabled_{{GuardFlagState::Neutral, true}, {GuardFlagState::Guard, true}, {GuardFlagState::Clear, true}};
  std::map<GuardFlagState, bool> keepsSpace_{{GuardFlagState::Neutral, false}, {GuardFlagState::Guard, false}, {GuardFlagState::Clear, false}};
  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
