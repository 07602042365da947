// A comic speech-bubble icon that stands for a sound on screen.
#include "audio/SoundEffectIcon.h"

#include <algorithm>

#include "host/loop/Time.h"

// Shows two sprites and moves them with a single routine. ShowIcon hides first, which stops the
// previous movement, so two routines never write the transform at once. Both movements work from
// the position and scale they were started with, not from the current transform, so repeats do not
// drift.
HOST_REGISTER_COMPONENT(Velmora::Audio::SoundEffectIcon)

namespace Velmora::Audio {

void SoundEffectIcon::ShowIcon(const Host::Vector3& position, SoundEffectIconAnimationType animationType, bool xFlip,
                               bool yFlip, bool loop) {
  HideIcon();
  SetSpritesVisible(true);
  shown_ = true;
  // Set before the movement starts, because Grow takes this scale, mirroring included, as its
  // base.
  transform().localScale = Host::Vector3(xFlip ? -1.0f : 1.0f, yFlip ? -1.0f : 1.0f, 1.0f);
  transform().SetPosition(position);
  if (animationType == SoundEffectIconAnimationType::Shake)
    movement_ = StartCoroutine(Shake(position, loop));
  else
    movement_ = StartCoroutine(Grow(position, transform().localScale, loop));
}

void SoundEffectIcon::HideIcon() {
  SetSpritesVisible(false);
  shown_ = false;
  if (movement_) StopCoroutine(movement_);
  movement_ = {};
}

void SoundEffectIcon::SetSpritesVisible(bool visible) {
  // Either handle may be empty; the other sprite still switches.
  if (bubble) bubble->SetActive(visible);
  if (icon) icon->SetActive(visible);
}

Host::Routine SoundEffectIcon::Shake(Host::Vector3 from, bool loop) {
  const Host::Vector3 to = from + Host::Vector3(ShakeMoveAmount, 0, 0);
  // Each shake starts again from the shown position; the last one stays at its end point.
  for (int shake = 0; loop || shake < ShakeMinShakes; ++shake) {
    float elapsed = 0;
    transform().SetPosition(from);
    while (elapsed < ShakeDuration) {
      co_yield nullptr;
      elapsed += Host::Time::deltaTime();
      // The cap makes a late frame land exactly on the end point: 0.25 s elapsed of 0.2 would give
      // 1.25 and overshoot.
      const float t = std::min(elapsed / ShakeDuration, 1.0f);
      transform().SetPosition(from + (to - from) * t);
    }
  }
}

Host::Routine SoundEffectIcon::Grow(Host::Vector3 from, Host::Vector3 scale, bool loop) {
  const Host::Vector3 grownScale = scale * GrowScaleAmount;
  // The scale's sign turns the shift with the mirroring: x moves by -0.06 for a scale of 1 and by
  // +0.06 for -1, where the scale itself grows to -1.2.
  const Host::Vector3 grownAt = from + Host::Vector3(-GrowMoveAmount * scale.x, GrowMoveAmount * scale.y, 0);
  // Out and, when looping, back again (yoyo), endlessly; a single pass leaves the icon grown.
  for (bool outward = true;; outward = !outward) {
    float elapsed = 0;
    while (elapsed < GrowDuration) {
      co_yield nullptr;
      elapsed += Host::Time::deltaTime();
      const float t = std::min(elapsed / GrowDuration, 1.0f);
      // On the way back the same clock runs in reverse: a quarter through, k is 0.75.
      const float k = outward ? t : 1.0f - t;
      transform().localScale = scale + (grownScale - scale) * k;
      transform().SetPosition(from + (grownAt - from) * k);
    }
    if (!loop) co_return;
  }
}

}  // namespace Velmora::Audio
