/*
 * Runs the callout that opens at an ant icon and lets the player flag it tasty, nasty or neutral.
 * SelectAntIcon records the icon, sets up the buttons, raises the icon's draw order and colours
 * its cell; DeselectAntIcon undoes this. A button click flags the icon and then deselects it.
 * _selectedIcon ties the steps together, and each raise of the draw order needs exactly one
 * matching decrease, so it should change only through these methods.
 */
#include "tutorial/AntIconCalloutController.h"

#include "board/drawing/DrawingKeys.h"
#include "effects/HighlightScaleEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/audio/SoundGroups.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/render/Renderer.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "input/GestureFactory.h"
#include "tutorial/TutorialAntIcon.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using CellCoord = Host::GridPoint2;

namespace {

// Gives null for a missing button as well as for one without an image, so callers need a single
// check.
Host::Image* FirstImage(Host::AnimatedButton* button) {
  return button ? button->gameObject()->GetComponentInChildren<Host::Image>(true) : nullptr;
}

}  // namespace

void AntIconCalloutController::Describe(Host::ComponentSchema<AntIconCalloutController>& s) {
  DescribeCallout(s);
  s.Field("tastyButton", &AntIconCalloutController::tastyButton);
  s.Field("nastyButton", &AntIconCalloutController::nastyButton);
  s.Field("removeButton", &AntIconCalloutController::removeButton);
  s.Field("deselectionCollider", &AntIconCalloutController::deselectionCollider);
}

void AntIconCalloutController::Awake() {
  CalloutController::Awake();
  InstancesTracker<AntIconCalloutController>::Register(this);
  // Without a gesture factory the recognizer stays null, and later uses test for that; the callout
  // can still be closed by a button or by selecting the same icon again.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    _deselectTapGestureHandler = Input::GestureFactory::SingleTap2D({this, &AntIconCalloutController::OnDeselectTap});
    _deselectTapGestureHandler->SetCollider(deselectionCollider.Get());
    // Starts disabled because there is nothing to close yet; SelectAntIcon enables it and
    // DeselectAntIcon disables it again.
    _deselectTapGestureHandler->Disable();
  }
  if (auto* b = tastyButton ? tastyButton->Button() : nullptr) b->onClick.AddListener({this, &AntIconCalloutController::OnTastyClicked});
  if (auto* b = nastyButton ? nastyButton->Button() : nullptr) b->onClick.AddListener({this, &AntIconCalloutController::OnNastyClicked});
  if (auto* b = removeButton ? removeButton->Button() : nullptr) b->onClick.AddListener({this, &AntIconCalloutController::OnRemoveClicked});
  Bus::RegisterCommand<ISelectAntIcon, TutorialAntIcon*>({this, &AntIconCalloutController::SelectAntIcon});
  Bus::RegisterCommand<IDeselectAntIcon>({this, &AntIconCalloutController::DeselectAntIcon});
  Bus::RegisterCommand<IHighlightAntIconAction, AntIconFlag>({this, &AntIconCalloutController::HighlightAntIconAction});
  Bus::RegisterCommand<IUnhighlightAntIconAction, AntIconFlag>({this, &AntIconCalloutController::UnhighlightAntIconAction});
  Bus::RegisterCommand<IEnableAntIconCalloutInteraction, bool>({this, &AntIconCalloutController::EnableInteraction});
  registered_ = true;
}

void AntIconCalloutController::OnDestroy() {
  InstancesTracker<AntIconCalloutController>::Deregister(this);
  if (_deselectTapGestureHandler) _deselectTapGestureHandler->Disable();
  _deselectTapGestureHandler.reset();
  // The deregistrations below name no handler, so an instance that never reached the end of Awake
  // must not run them and take down commands it did not register.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<ISelectAntIcon, TutorialAntIcon*>();
  Bus::DeregisterCommand<IDeselectAntIcon>();
  Bus::DeregisterCommand<IHighlightAntIconAction, AntIconFlag>();
  Bus::DeregisterCommand<IUnhighlightAntIconAction, AntIconFlag>();
  Bus::DeregisterCommand<IEnableAntIconCalloutInteraction, bool>();
}

TutorialAntIcon* AntIconCalloutController::SelectedIcon() const { return _selectedIcon.Get(); }

Host::AnimatedButton* AntIconCalloutController::ButtonOf(AntIconFlag flag) const {
  switch (flag) {
    case AntIconFlag::Tasty: return tastyButton.Get();
    case AntIconFlag::Nasty: return nastyButton.Get();
    // Removing a flag means going back to Neutral, so that state belongs to the remove button.
    case AntIconFlag::Neutral: return removeButton.Get();
  }
  return nullptr;
}

void AntIconCalloutController::SelectAntIcon(TutorialAntIcon* icon) {
  if (!icon) return;
  if (_selectedIcon.Get() == icon) {
    DeselectAntIcon();  // a second tap closes the callout
    return;
  }
  // The previous icon is restored first; once _selectedIcon names another, its draw order and cell
  // colour could no longer be undone.
  if (_selectedIcon) DeselectAntIcon();
  _selectedIcon = Host::Handle<TutorialAntIcon>(icon);
  _pointerTarget = icon->transform().position() + Host::Vector3{0, CalloutYOffset, 0};
  // UpdateButtonVisibility and SetCalloutColor read _selectedIcon, so they can run only after it
  // is set.
  UpdateButtonVisibility(tastyButton.Get(), AntIconFlag::Tasty);
  UpdateButtonVisibility(nastyButton.Get(), AntIconFlag::Nasty);
  UpdateButtonVisibility(removeButton.Get(), AntIconFlag::Neutral);
  EnableCallout(true);
  if (_deselectTapGestureHandler) _deselectTapGestureHandler->Enable();
  SetCalloutColor();
  if (Host::Renderer* renderer = icon->CachedRenderer()) {
    // An icon at order 5 moves to 6 and its cell's overlay goes to 6 - 1 = 5. DeselectAntIcon
    // brings the icon back to 5.
    renderer->sortingOrder += 1;
    const CellCoord cell = icon->GridCellPos();
    Bus::Command<Logic::Iso::ISetCellHighlightColor, CellCoord, Host::Color>(cell, SelectedAntIconColor);
    // The cell's highlight draws just below the mound.
    Bus::Command<Logic::Iso::IOverrideOverlaySorting, CellCoord, int, int>(cell, renderer->sortingLayerIndex(),
                                                                            renderer->sortingOrder - 1);
  }
}

void AntIconCalloutController::DeselectAntIcon() {
  TutorialAntIcon* icon = _selectedIcon.Get();
  // Makes a repeated call harmless to the draw order, which is lowered once per selection.
  if (!icon) return;
  if (Host::Renderer* renderer = icon->CachedRenderer()) renderer->sortingOrder -= 1;
  const CellCoord cell = icon->GridCellPos();
  Bus::Command<Logic::Iso::ISetCellHighlightColor, CellCoord, Host::Color>(cell, NonSelectedAntIconColor);
  Bus::Command<Logic::Iso::IRestoreOverlaySorting, CellCoord>(cell);
  _selectedIcon = {};
  EnableCallout(false);
  if (_deselectTapGestureHandler) _deselectTapGestureHandler->Disable();
}

void AntIconCalloutController::UpdateButtonVisibility(Host::AnimatedButton* button, AntIconFlag flag) {
  TutorialAntIcon* icon = _selectedIcon.Get();
  if (!button || !icon) return;
  Host::Image* image = FirstImage(button);
  // The labels too: a button that keeps its place unseen must not leave its word floating there.
  auto setAlpha = [image, button](float alpha) {
    if (image) image->color.a = alpha;
    for (Host::Text* label : button->gameObject()->GetComponentsInChildren<Host::Text>(true)) label->color.a = alpha;
  };
  // The first matching case wins: the icon's current state is hidden, an enabled state is shown, a
  // disabled one that holds its space is shown at alpha 0, and the rest are hidden. For an icon
  // flagged Tasty, with Nasty disabled but holding space, the tasty button is hidden and the nasty
  // one is present but transparent.
  if (flag == icon->FlagState()) {
    // Restored even while hiding, so an alpha of 0 from an earlier selection does not stay on the
    // button.
    setAlpha(1);
    button->HideInstantly();
  } else if (_flagToEnabledState[flag]) {
    setAlpha(1);
    button->ShowInstantly();
  } else if (_flagToOccupySpace[flag]) {
    setAlpha(0);  // keeps its place in the callout but cannot be seen
    button->ShowInstantly();
  } else {
    button->HideInstantly();
  }
}

void AntIconCalloutController::SetCalloutColor() {
  TutorialAntIcon* icon = _selectedIcon.Get();
  // The correctness colour needs an icon that displays it and carries a flag; otherwise the colour
  // is reset, so that of the previous icon does not remain.
  if (icon && icon->DisplayCorrectness() && icon->FlagState() != AntIconFlag::Neutral) {
    // The qualified name picks the base version that takes a colour, not this one without
    // parameters.
    CalloutController::SetCalloutColor(icon->CorrectlyFlagged() ? CorrectColor : IncorrectColor);
  } else {
    ResetCalloutColor();
  }
}

void AntIconCalloutController::OnButtonClicked(Host::AnimatedButton* button) {
  TutorialAntIcon* icon = _selectedIcon.Get();
  if (!icon) return;
  // The null test keeps a null argument from matching a button that was never assigned. A button
  // matching none of the three changes no flag but still closes the callout.
  if (button && button == tastyButton.Get()) {
    icon->SetFlagState(AntIconFlag::Tasty);
    Host::SoundGroups::Play("chime_bell_positive_ring", 0.4f);
  } else if (button && button == nastyButton.Get()) {
    icon->SetFlagState(AntIconFlag::Nasty);
    Host::SoundGroups::Play("Bad Anthill", 1.0f);
  } else if (button && button == removeButton.Get()) {
    icon->SetFlagState(AntIconFlag::Neutral);
    Host::SoundGroups::Play("Remove Suction Cup", 0.75f);
  }
  DeselectAntIcon();
}

// Runs the selection again for the same icon, so the buttons and callout colour pick up states
// that changed while it was open.
void AntIconCalloutController::Reselect() {
  TutorialAntIcon* icon = _selectedIcon.Get();
  if (!icon) return;
  // Forgotten without the deselection's side effects, so the order and cell colour are not applied twice.
  if (Host::Renderer* renderer = icon->CachedRenderer()) renderer->sortingOrder -= 1;
  // Cleared so that SelectAntIcon does not take the same icon for a second tap and close the
  // callout. The order goes from 6 to 5 above and back to 6 there.
  _selectedIcon = {};
  SelectAntIcon(icon);
}

// Visibility is worked out during selection, so a change made while the callout is open shows only
// after Reselect or the next selection.
void AntIconCalloutController::EnableFlagState(AntIconFlag flag) {
  _flagToEnabledState[flag] = true;
  _flagToOccupySpace[flag] = true;
}

// With occupyUISpace true the button keeps its place unseen; with false it is hidden.
void AntIconCalloutController::DisableFlagState(AntIconFlag flag, bool occupyUISpace) {
  _flagToEnabledState[flag] = false;
  _flagToOccupySpace[flag] = occupyUISpace;
}

void AntIconCalloutController::HighlightAntIconAction(AntIconFlag flag) {
  if (Host::Image* image = FirstImage(ButtonOf(flag)))
    HighlightScaleEffect::HighlightUIImage(*image, HighlightColor, ScaleFactor, HighlightEffectDuration, -1);
}

// Finds the image by the same lookup as the highlight, so both act on the same one; a flag without
// a button or image is ignored.
void AntIconCalloutController::UnhighlightAntIconAction(AntIconFlag flag) {
  if (Host::Image* image = FirstImage(ButtonOf(flag))) HighlightScaleEffect::UnhighlightUIImage(*image);
}

// Works on the buttons themselves and leaves the per-flag states alone, so which buttons a
// selection shows does not depend on it.
void AntIconCalloutController::EnableInteraction(bool enable) {
  for (Host::AnimatedButton* button : {tastyButton.Get(), nastyButton.Get(), removeButton.Get()})
    if (button) {
      if (enable) button->EnableButton();
      else button->DisableButton();
    }
}

void AntIconCalloutController::OnDeselectTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  // Only the ended state counts, so earlier states of the same gesture leave the callout open.
  if (gesture.state == Input::GestureState::ENDED && _selectedIcon) DeselectAntIcon();
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::AntIconCalloutController)
