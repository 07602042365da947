// Colour and scale pulses of board images.
#include "board/play/BoardImageTweens.h"

#include <algorithm>

#include "board/play/BoardImage.h"
#include "host/loop/Time.h"
#include "host/objects/Transform.h"

namespace Velmora::Logic::Iso {
namespace {

// Runs colour and scale pulses as routines that advance once per resume. Even legs go from the
// start value to the target and odd legs return, so an even loop count ends where it began.
Host::Color Mix(Host::Color a, Host::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Host::Routine BoardImageTweens::ColorYoyo(Host::Handle<BoardImage> image, Host::Color to, float duration, int loops) {
  if (!image) co_return;
  const Host::Color from = image->color;
  for (int leg = 0; loops < 0 || leg < loops; ++leg) {
    const bool back = leg % 2 == 1;
    for (float elapsed = 0; elapsed < duration;) {
      co_yield nullptr;
      // The image may be destroyed while the routine is suspended, so the handle is tested again
      // after each yield.
      if (!image) co_return;
      // Clamping makes the leg end exactly on its target; frame time beyond the duration is not
      // carried into the next leg.
      elapsed = std::min(duration, elapsed + Host::Time::deltaTime());
      const float t = duration > 0 ? elapsed / duration : 1;
      // Starts slowly: halfway through the leg, t = 0.5 gives 0.25, a quarter of the colour
      // change.
      const float eased = t * t;
      image->color = back ? Mix(to, from, eased) : Mix(from, to, eased);
    }
    // With a zero duration the inner loop never runs, so the leg's end colour is set here.
    if (duration <= 0) image->color = back ? from : to;
  }
}

Host::Routine BoardImageTweens::ScalePulse(Host::Handle<BoardImage> image, float factor, float duration, int loops) {
  if (!image) co_return;
  const Host::Vector3 from = image->transform().localScale;
  const Host::Vector3 to = from * factor;
  for (int leg = 0; loops < 0 || leg < loops; ++leg) {
    const bool back = leg % 2 == 1;
    for (float elapsed = 0; elapsed < duration;) {
      co_yield nullptr;
      if (!image) co_return;
      elapsed = std::min(duration, elapsed + Host::Time::deltaTime());
      const float t = duration > 0 ? elapsed / duration : 1;
      // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      const float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
      image->transform().localScale = back ? Host::Vector3::LerpUnclamped(to, from, eased) : Host::Vector3::LerpUnclamped(from, to, eased);
    }
  }
}

}  // namespace Velmora::Logic::Iso
