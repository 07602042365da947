// The callout over a selected ant mound: three buttons (tasty, nasty, remove) that set the mound's
// mark, play its sound and close the callout; a tap beside it closes it too. The dock turns blue or
// orange when the mound shows its correctness. The tutorial's example (select-cell-*-example) hides
// or shows single marks through the flag states.
//
// Bus, from wake to destruction: Command<ISelectAntIcon, TutorialAntIcon*>, Command<IDeselectAntIcon>,
// Command<IHighlightAntIconAction, AntIconFlag>, Command<IUnhighlightAntIconAction, AntIconFlag>,
// Command<IEnableAntIconCalloutInteraction, bool>. Sends the grid overlay's ISetCellHighlightColor,
// IOverrideOverlaySorting and IRestoreOverlaySorting for the selected mound's cell.
#pragma once

#include <map>
#include <memory>

#include "board/play/CalloutController.h"
#include "host/math/Color.h"
#include "host/objects/Handle.h"
#include "host/physics/Collider2D.h"
#include "host/ui/AnimatedButton.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"
#include "persistence/AntIconFlag.h"

namespace Velmora::Tutorial {

class TutorialAntIcon;

class AntIconCalloutController : public Logic::Iso::CalloutController {
 public:
  static constexpr float HighlightEffectDuration = 0.5f;
  static constexpr float ScaleFactor = 1.1f;
  static constexpr float CalloutYOffset = 0.3f;  // world units above the mound
  static constexpr Host::Color HighlightColor{1, 1, 0.4f, 1};
  static constexpr Host::Color SelectedAntIconColor{1, 1, 0, 0.5f};
  static constexpr Host::Color NonSelectedAntIconColor{0, 0, 0, 0};
  static constexpr Host::Color CorrectColor{0, 0, 1, 1};
  static constexpr Host::Color IncorrectColor{1, 0.5f, 0, 1};

  Host::Handle<Host::AnimatedButton> tastyButton;
  Host::Handle<Host::AnimatedButton> nastyButton;
  Host::Handle<Host::AnimatedButton> removeButton;
  Host::Handle<Host::Collider2D> deselectionCollider;

  static void Describe(Host::ComponentSchema<AntIconCalloutController>& s);

  void Awake() override;
  void OnDestroy() override;

  TutorialAntIcon* SelectedIcon() const;
  // The scene binds each button's click here; a button that is none of the three only deselects.
  void OnButtonClicked(Host::AnimatedButton* button);
  void Reselect();
  void EnableFlagState(AntIconFlag flag);
  void DisableFlagState(AntIconFlag flag, bool occupyUISpace);

  void SelectAntIcon(TutorialAntIcon* icon);
  void DeselectAntIcon();
  void HighlightAntIconAction(AntIconFlag flag);
  void UnhighlightAntIconAction(AntIconFlag flag);
  void EnableInteraction(bool enable);

 private:
  Host::AnimatedButton* ButtonOf(AntIconFlag flag) const;
  void UpdateButtonVisibility(Host::AnimatedButton* button, AntIconFlag flag);
  void SetCalloutColor();
  void OnDeselectTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);
  void OnTastyClicked() { OnButtonClicked(tastyButton.Get()); }
  void OnNastyClicked() { OnButtonClicked(nastyButton.Get()); }
  void OnRemoveClicked() { OnButtonClicked(removeButton.Get()); }

  Host::Handle<TutorialAntIcon> _selectedIcon;
  std::shared_ptr<Input::GestureHandler2D<Input::SingleTapGestureRecognizer>> _deselectTapGestureHandler;
  std::map<AntIconFlag, bool> _flagToEnabledState{
      {AntIconFlag::Neutral, true}, {AntIconFlag::Tasty, true}, {AntIconFlag::Nasty, true}};
  std::map<AntIconFlag, bool> _flagToOccupySpace{
      {AntIconFlag::Neutral, false}, {AntIconFlag::Tasty, false}, {AntIconFlag::Nasty, false}};
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial
