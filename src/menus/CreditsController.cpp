/*
 * Runs the credits window as routines. Open hides the settings panel, takes the back key, waits
 * for the panel's animation, shows the window and scrolls the text until it reaches the bottom.
 * Close stops that routine, hides the window, waits, then releases the back key and brings the
 * panel back. The window can itself be hidden and restored by another element, which goes through
 * the same Open and Close.
 */
#include "menus/CreditsController.h"

#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/ScrollRect.h"
#include "menus/SettingsMenuController.h"

namespace Velmora::UI {

// Mended: the back-key manager holds plain pointers; a window unloaded while open leaves its list too.
CreditsController::~CreditsController() { backHandler_.Deregister(); }

Host::AnimatedElement* CreditsController::Element() const { return GetComponent<Host::AnimatedElement>(); }

bool CreditsController::IsVisible() const {
  const auto* element = Element();
  return element && element->IsVisible();
}

void CreditsController::Awake() {
  // The window starts hidden, whatever state the scene was saved in.
  if (auto* element = Element()) element->HideInstantly();
}

void CreditsController::Open() {
  // Two open routines at once would both move the text and double its speed.
  if (openRoutine_.IsRunning()) StopCoroutine(openRoutine_);
  openRoutine_ = StartCoroutine(OpenRoutine());
}

void CreditsController::Close() { StartCoroutine(CloseRoutine()); }

Host::Routine CreditsController::OpenRoutine() {
  // 1 is the top of the text and 0 the bottom.
  if (auto* scroll = creditsScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
  // The panel remembers who hid it, so CloseRoutine must pass the same trigger.
  if (auto* panel = settingsMenu.Get()) panel->StoreStateAndHide(this);
  backHandler_.Register();
  if (settingsMenuAnimationDuration > 0) co_yield Host::Wait::Seconds(settingsMenuAnimationDuration);
  if (auto* element = Element()) element->Show();
  co_yield AutoScroll();
}

Host::Routine CreditsController::AutoScroll() {
  while (true) {
    // Fetched anew each frame, since the scroll view may be destroyed between two frames.
    auto* scroll = creditsScrollRect.Get();
    if (!scroll || scroll->verticalNormalizedPosition() <= 0) co_return;
    scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() - autoScrollSpeed * Host::Time::deltaTime());
    co_yield nullptr;
  }
}

Host::Routine CreditsController::CloseRoutine() {
  // Without this, a close during the opening wait would be followed by the window showing itself
  // after all.
  if (openRoutine_.IsRunning()) StopCoroutine(openRoutine_);
  openRoutine_ = {};
  if (auto* element = Element()) element->Hide();
  if (creditsWindowAnimationDuration > 0) co_yield Host::Wait::Seconds(creditsWindowAnimationDuration);
  backHandler_.Deregister();
  if (auto* panel = settingsMenu.Get()) panel->RestoreStateAndShow(this);
}

void CreditsController::StoreStateAndHide(IHideableElement* trigger) {
  // The first trigger wins; a second one would overwrite wasVisible_ with the state of a window
  // already hidden.
  if (hiddenBy_) return;
  hiddenBy_ = trigger;
  wasVisible_ = IsVisible();
  if (wasVisible_) Close();
}

void CreditsController::RestoreStateAndShow(IHideableElement* trigger) {
  // Only the element that hid the window may bring it back, and it reopens only if it was visible
  // then, from the top of the text.
  if (!hiddenBy_ || trigger != hiddenBy_) return;
  if (wasVisible_) Open();
  hiddenBy_ = nullptr;
}

void CreditsController::Describe(Host::ComponentSchema<CreditsController>& s) {
  s.Field("settingsMenu", &CreditsController::settingsMenu);
  s.Field("creditsScrollRect", &CreditsController::creditsScrollRect);
  s.Field("autoScrollSpeed", &CreditsController::autoScrollSpeed);
  s.Field("creditsWindowAnimationDuration", &CreditsController::creditsWindowAnimationDuration);
  s.Field("settingsMenuAnimationDuration", &CreditsController::settingsMenuAnimationDuration);
  s.Method("Open", &CreditsController::Open);
  s.Method("Close", &CreditsController::Close);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::CreditsController)
