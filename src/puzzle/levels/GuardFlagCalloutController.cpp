/*
 * Runs the callout that offers the marks for one guard flag. Show stores the flag in target_, sets
 * up the three buttons and the colour for it and opens the callout; a click writes the chosen mark
 * to that flag, closes the callout and forgets the flag. Separate per-mark settings decide which
 * buttons are offered, and bus commands let other code highlight or block them.
 */
#include "puzzle/levels/GuardFlagCalloutController.h"

#include "effects/HighlightScaleEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/audio/SoundGroups.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardFlagKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

namespace {

// What one button does to the flag, and the sound that goes with it.
struct Press {
  GuardFlagState mark;
  const char* soundGroup;
  float volume;
};

constexpr Press GuardPress{GuardFlagState::Guard, "Bad Anthill", 1.0f};
constexpr Press ClearPress{GuardFlagState::Clear, "chime_bell_positive_ring", 0.4f};
// Removing a mark is the same as marking the flag Neutral.
constexpr Press RemovePress{GuardFlagState::Neutral, "Remove Suction Cup", 0.75f};

// The button's own face, else the first image under it.
Host::Image* TargetGraphic(Host::UIButton* button) {
  if (auto* own = button->GetComponent<Host::Image>()) return own;
  return button->GetComponentInChildren<Host::Image>(true);
}

// The first image under the button that is not its face.
Host::Image* ChildImage(Host::UIButton* button) {
  // Compares objects, not images, so the button's own face is passed over wherever it stands in
  // the list.
  for (Host::Image* image : button->gameObject()->GetComponentsInChildren<Host::Image>(true))
    if (image->gameObject() != button->gameObject()) return image;
  return nullptr;
}

}  // namespace

void GuardFlagCalloutController::Describe(Host::ComponentSchema<GuardFlagCalloutController>& s) {
  DescribeCallout(s);
  s.Field("guardButton", &GuardFlagCalloutController::guardButton)
      .Field("clearButton", &GuardFlagCalloutController::clearButton)
      .Field("removeButton", &GuardFlagCalloutController::removeButton);
}

void GuardFlagCalloutController::Awake() {
  CalloutController::Awake();
  // Starts closed; Show opens it.
  EnableCallout(false);
  if (auto* b = guardButton.Get()) b->onClick.AddListener({this, &GuardFlagCalloutController::OnGuardClicked});
  if (auto* b = clearButton.Get()) b->onClick.AddListener({this, &GuardFlagCalloutController::OnClearClicked});
  if (auto* b = removeButton.Get()) b->onClick.AddListener({this, &GuardFlagCalloutController::OnRemoveClicked});
  Bus::RegisterCommand<IHighlightGuardFlagAction, GuardFlagState>({this, &GuardFlagCalloutController::HighlightGuardFlagAction});
  Bus::RegisterCommand<IUnhighlightGuardFlagAction, GuardFlagState>({this, &GuardFlagCalloutController::UnhighlightGuardFlagAction});
  Bus::RegisterCommand<IEnableGuardFlagCalloutInteraction, bool>({this, &GuardFlagCalloutController::EnableInteraction});
  registered_ = true;
  InstancesTracker<GuardFlagCalloutController>::Register(this);
}

void GuardFlagCalloutController::OnDestroy() {
  InstancesTracker<GuardFlagCalloutController>::Deregister(this);
  // The commands are withdrawn by type alone, without naming a handler, so this runs only if this
  // object registered them.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IHighlightGuardFlagAction, GuardFlagState>();
  Bus::DeregisterCommand<IUnhighlightGuardFlagAction, GuardFlagState>();
  Bus::DeregisterCommand<IEnableGuardFlagCalloutInteraction, bool>();
}

// Each mark maps to the button that sets it, so Neutral gives the remove button. Null for a button
// that is not set or a value outside the enum; callers check.
Host::UIButton* GuardFlagCalloutController::GetButtonForFlag(GuardFlagState state) const {
  switch (state) {
    case GuardFlagState::Guard: return guardButton.Get();
    case GuardFlagState::Clear: return clearButton.Get();
    case GuardFlagState::Neutral: return removeButton.Get();
  }
  return nullptr;
}

void GuardFlagCalloutController::Show(GuardFlag* guardFlag) {
  // Set before the updates below, which read target_ and not the parameter. A null flag clears the
  // target and leaves the callout open or closed as it was.
  target_ = Host::Handle<GuardFlag>(guardFlag);
  if (!guardFlag) return;
  _pointerTarget = guardFlag->transform().position() + Host::Vector3(0, CalloutYOffset, 0);
  UpdateButton(GuardFlagState::Guard);
  UpdateButton(GuardFlagState::Clear);
  UpdateButton(GuardFlagState::Neutral);
  EnableCallout(true);
  UpdateDockColor();
}

void GuardFlagCalloutController::Hide() { EnableCallout(false); }

void GuardFlagCalloutController::OnButtonClicked(Host::UIButton* button) {
  const Press* press = nullptr;
  // The null test on button matters: an unset handle also gives null, and a null button would
  // otherwise match it.
  if (button && button == guardButton.Get()) press = &GuardPress;
  else if (button && button == clearButton.Get()) press = &ClearPress;
  else if (button && button == removeButton.Get()) press = &RemovePress;
  // The flag is looked up again through its handle; if it is gone, no mark is written and no sound
  // plays, but the callout still closes.
  if (press)
    if (GuardFlag* flag = target_.Get()) {
      // The mark first: a mark that completes the puzzle starts the win before its sound.
      flag->SetFlagState(press->mark);
      Host::SoundGroups::Play(press->soundGroup, press->volume);
    }
  EnableCallout(false);
  target_ = nullptr;
}

// Changes the settings only. An open callout keeps its buttons as they are until the next Show.
void GuardFlagCalloutController::EnableFlagState(GuardFlagState state) {
  enabled_[state] = true;
  keepsSpace_[state] = true;
}

// With occupyUISpace the button stays active but transparent, so its place in the layout is kept;
// without it the button is switched off.
void GuardFlagCalloutController::DisableFlagState(GuardFlagState state, bool occupyUISpace) {
  enabled_[state] = false;
  keepsSpace_[state] = occupyUISpace;
}

// Works on the image under the button, not on its face, whose alpha belongs to UpdateButton. A
// button without such an image gets no highlight.
void GuardFlagCalloutController::HighlightGuardFlagAction(GuardFlagState state) {
  if (Host::UIButton* button = GetButtonForFlag(state))
    if (Host::Image* image = ChildImage(button))
      HighlightScaleEffect::HighlightUIImage(*image, HighlightColor, ScaleFactor, HighlightEffectDuration, -1);
}

void GuardFlagCalloutController::UnhighlightGuardFlagAction(GuardFlagState state) {
  if (Host::UIButton* button = GetButtonForFlag(state))
    if (Host::Image* image = ChildImage(button)) HighlightScaleEffect::UnhighlightUIImage(*image);
}

// Affects whether the buttons respond, not whether they are shown; UpdateButton decides that
// separately.
void GuardFlagCalloutController::EnableInteraction(bool enable) {
  for (auto* button : {guardButton.Get(), clearButton.Get(), removeButton.Get()})
    if (button) button->interactable = enable;
}

// The mark the flag already has is never offered, whatever the settings say: a flag marked Guard
// hides the guard button and can show clear and remove, while a Neutral one hides remove.
void GuardFlagCalloutController::UpdateButton(GuardFlagState state) {
  Host::UIButton* button = GetButtonForFlag(state);
  GuardFlag* flag = target_.Get();
  if (!button || !flag) return;
  Host::Image* graphic = TargetGraphic(button);
  auto setAlpha = [graphic](float a) {
    if (graphic) graphic->color.a = a;
  };
  if (flag->FlagState() == state) {
    setAlpha(1);
    button->gameObject()->SetActive(false);
  } else if (enabled_[state]) {
    // Needed because an earlier pass may have left the face at alpha 0.
    setAlpha(1);
    button->gameObject()->SetActive(true);
  } else if (keepsSpace_[state]) {
    setAlpha(0);
    button->gameObject()->SetActive(true);
  } else {
    button->gameObject()->SetActive(false);
  }
}

void GuardFlagCalloutController::UpdateDockColor() {
  GuardFlag* flag = target_.Get();
  // Colour is given only to a marked flag that displays correctness: Clear on a flag with hasGuard
  // gets IncorrectColor. Otherwise the colour is reset, because the same callout serves one flag
  // after another and would keep the last one's colour.
  if (flag && flag->DisplayCorrectness() && flag->FlagState() != GuardFlagState::Neutral)
    SetCalloutColor(flag->CorrectlyFlagged() ? CorrectColor : IncorrectColor);
  else
    ResetCalloutColor();
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::GuardFlagCalloutController)
