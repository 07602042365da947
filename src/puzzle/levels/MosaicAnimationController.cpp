// The mosaic picture's shift and fade.
#include "puzzle/levels/MosaicAnimationController.h"

#include <cmath>

#include "host/core/Log.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

HOST_REGISTER_COMPONENT(Velmora::Puzzle::MosaicAnimationController)

namespace Velmora::Puzzle {

void MosaicAnimationController::Describe(Host::ComponentSchema<MosaicAnimationController>& s) {
  s.Field("backHalfRenderer", &MosaicAnimationController::backHalfRenderer);
  s.Field("frontHalfRenderer", &MosaicAnimationController::frontHalfRenderer);
  s.Field("fullRenderer", &MosaicAnimationController::fullRenderer);
  s.Field("totalUniquePixelShifts", &MosaicAnimationController::totalUniquePixelShifts);
  s.Field("totalAnimTime", &MosaicAnimationController::totalAnimTime);
}

// Play, Rewind and Complete all move the time through here, so the stored time and the three
// materials stay in step.
void MosaicAnimationController::SetCurrAnimTime(float time) {
  _currAnimTime = time;
  UpdateAnimation();
}

void MosaicAnimationController::SetCurrAlpha(float alpha) {
  _currAlpha = alpha;
  UpdateAlpha();
}

int MosaicAnimationController::UniqueShifts() {
  // Two is the least that works: with 1 the step s in UpdateAnimation would equal T, and T - s, a
  // divisor there, would be 0. The error is logged once per component, since this runs on every
  // update.
  if (totalUniquePixelShifts >= 2) return totalUniquePixelShifts;
  if (!reportedShifts_) {
    reportedShifts_ = true;
    Host::Log::ErrorFormat("{0}: a mosaic needs at least 2 unique pixel shifts, not {1}; using 2.", gameObject()->name,
                           totalUniquePixelShifts);
  }
  return 2;
}

// Turns the time into three progress values from 0 to 1. The halves each take T - s, the front
// starting at 0 and the back one step later. With T = 4 and 4 shifts, s is 1: at t = 2 full is
// 0.5, back is 1/3 and front is 2/3; front ends at t = 3, back at t = 4.
void MosaicAnimationController::UpdateAnimation() {
  const float t = _currAnimTime;
  const float T = totalAnimTime;
  // With no animation time the values stay at 1, the finished picture, and nothing is divided by
  // T.
  float full = 1, back = 1, front = 1;
  if (T > 0) {
    const float s = T / static_cast<float>(UniqueShifts());
    full = Host::Mathf::Clamp01(t / T);
    back = Host::Mathf::Clamp01((t - s) / (T - s));
    front = Host::Mathf::Clamp01(t / (T - s));
  }
  if (fullRenderer) fullRenderer->material().SetFloat(ShiftProperty, full);
  if (backHalfRenderer) backHalfRenderer->material().SetFloat(ShiftProperty, back);
  if (frontHalfRenderer) frontHalfRenderer->material().SetFloat(ShiftProperty, front);
}

void MosaicAnimationController::UpdateAlpha() {
  // A missing renderer, or one without a material, is skipped.
  for (Host::MeshRenderer* renderer : {fullRenderer.Get(), backHalfRenderer.Get(), frontHalfRenderer.Get()})
    if (renderer && renderer->sharedMaterial) renderer->sharedMaterial->SetFloat(AlphaProperty, _currAlpha);
}

// Runs from the current time to the end and takes totalAnimTime seconds wherever it starts: with a
// total of 4, starting at 2 covers the last 2 at half speed. Rewind first for a full run.
void MosaicAnimationController::Play(Host::Action onComplete) {
  // The callbacks hold a handle, not this, so a tween that outlives the component reads 0 and
  // writes nothing.
  Host::Handle<MosaicAnimationController> self(this);
  _animTweener = Host::Tweens::To<float>([self] { return self ? self->_currAnimTime : 0.0f; },
                                         [self](const float& v) {
                                           if (self) self->SetCurrAnimTime(v);
                                         },
                                         totalAnimTime, totalAnimTime)
                     .SetLink(Host::Handle<Host::GameObject>(gameObject()))
                     .OnComplete(std::move(onComplete));
}

void MosaicAnimationController::Rewind() {
  if (_animTweener.Get()) {
    // Killed without completing, so onComplete doesn't run, and before the reset below, which the
    // tween would overwrite.
    _animTweener.Kill(false);
    _animTweener = {};
  }
  SetCurrAnimTime(0);
}

void MosaicAnimationController::Complete() {
  if (_animTweener.IsActive()) {
    Host::Tweener tween = _animTweener;
    // Cleared before the kill, because Kill(true) runs onComplete: if that calls Play, the new
    // tween lands in _animTweener and must not be wiped afterwards.
    _animTweener = {};
    tween.Kill(true);
    return;
  }
  _animTweener = {};
  // With no active tween the picture jumps to its end and no callback runs.
  SetCurrAnimTime(totalAnimTime);
}

void MosaicAnimationController::Fade(float endingAlpha, float duration) {
  // A duration of about zero sets the alpha at once, without a tween.
  if (std::fabs(duration) < 1e-5f) {
    SetCurrAlpha(endingAlpha);
    return;
  }
  Host::Handle<MosaicAnimationController> self(this);
  // This tween isn't stored in _animTweener, so Rewind and Complete leave a running fade alone.
  Host::Tweens::To<float>([self] { return self ? self->_currAlpha : 0.0f; },
                          [self](const float& v) {
                            if (self) self->SetCurrAlpha(v);
                          },
                          endingAlpha, duration)
      .SetLink(Host::Handle<Host::GameObject>(gameObject()));
}

}  // namespace Velmora::Puzzle
