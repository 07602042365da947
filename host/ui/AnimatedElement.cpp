/*
 * Moves progress_ between 0 (hidden) and 1 (shown) and draws the element from it. Show and Hide
 * set the direction in visible_, Update steps that way, Apply turns the progress into alpha,
 * position or scale, and Conceal switches activity or input. Slide and scale start from a rest
 * pose, so CaptureRest has to run before the first Apply.
 */
#include "host/ui/AnimatedElement.h"

#include <algorithm>

#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

namespace Host {

void AnimatedElement::Awake() {
  // An element authored active starts shown. One authored inactive wakes inside its first Show, which
  // has set the state already: overriding it here left the element at the alpha Show applied (0),
  // marked fully shown, so it never faded in.
  if (restCaptured_) return;
  CaptureRest();
  visible_ = true;
  progress_ = 1;
}

// Runs once only: a later capture could read a position or scale that Apply has already shifted.
void AnimatedElement::CaptureRest() {
  if (restCaptured_) return;
  restCaptured_ = true;
  restPosition_ = transform().localPosition;
  // An interface element rests at its anchored place, which stays put when the window is resized.
  if (const auto* rect = GetComponent<RectTransform>()) {
    const Vector2 anchored = rect->anchoredPosition();
    restPosition_ = {anchored.x, anchored.y, restPosition_.z};
  }
  restScale_ = transform().localScale;
}

void AnimatedElement::Show(bool instantly) {
  CaptureRest();
  visible_ = true;
  if (instantly || AnimationDuration() <= 0) progress_ = 1;
  // Drawn before activation, so the object becomes active already at its current progress. A Show
  // in the middle of a Hide carries on from there instead of restarting at 0.
  Apply();
  Conceal(false);
  gameObject()->SetActive(true);
}

void AnimatedElement::Hide(bool instantly) {
  CaptureRest();
  visible_ = false;
  // An inactive object has no running Update to play the animation, so it goes straight to the end
  // state.
  if (instantly || AnimationDuration() <= 0 || !gameObject()->activeInHierarchy()) {
    progress_ = 0;
    Apply();
    Conceal(true);
  }
}

void AnimatedElement::Conceal(bool concealed) {
  if (deactivateWhenHidden) {
    if (concealed) gameObject()->SetActive(false);
    return;
  }
  auto* group = gameObject()->GetComponent<CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = !concealed;
  group->interactable = !concealed;
  // Apply writes alpha only for Fade, so the other animations need the 0 left by an earlier hide
  // undone here.
  if (concealed) group->alpha = 0;
  else if (animation != UIAnimation::Fade) group->alpha = 1;
}

void AnimatedElement::Update() {
  const float target = visible_ ? 1.0f : 0.0f;
  if (progress_ == target) return;
  // With a duration of 0.25 and a frame of 0.05 seconds a step is 0.2, about five frames in all.
  // The clamps below land exactly on 0 or 1, which the equality test above relies on.
  const float step = AnimationDuration() > 0 ? Time::unscaledDeltaTime() / AnimationDuration() : 1.0f;
  progress_ = visible_ ? std::min(1.0f, progress_ + step) : std::max(0.0f, progress_ - step);
  Apply();
  if (!visible_ && progress_ == 0) Conceal(true);
}

void AnimatedElement::Apply() {
  const float p = progress_;
  switch (animation) {
    case UIAnimation::Fade: {
      auto* group = gameObject()->GetComponent<CanvasGroup>();
      if (!group) group = gameObject()->AddComponent<CanvasGroup>();
      group->alpha = p;
      break;
    }
    case UIAnimation::Slide: {
      // At p = 0.25 a slideOffset of (0, -200) adds (0, -150) to the rest place; at p = 1 it adds
      // nothing.
      const Vector3 at = restPosition_ + Vector3{slideOffset.x, slideOffset.y, 0} * (1 - p);
      if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({at.x, at.y});
        transform().localPosition.z = at.z;
      } else {
        transform().localPosition = at;
      }
      break;
    }
    case UIAnimation::Scale:
      transform().localScale = restScale_ * p;
      break;
    case UIAnimation::None:
      break;
  }
}

void AnimatedElement::Describe(ComponentSchema<AnimatedElement>& s) {
  s.Field("animation", &AnimatedElement::animation);
  s.Field("duration", &AnimatedElement::duration);
  s.Field("slideOffset", &AnimatedElement::slideOffset);
  s.Field("deactivateWhenHidden", &AnimatedElement::deactivateWhenHidden);
  s.Method("Show", static_cast<void (AnimatedElement::*)()>(&AnimatedElement::Show));
  s.Method("Hide", static_cast<void (AnimatedElement::*)()>(&AnimatedElement::Hide));
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::AnimatedElement)
