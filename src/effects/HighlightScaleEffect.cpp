/*
 * Pulses an image with looping tweens keyed by two targets, the transform for scale and the image
 * for colour, and undoes both together.
 */
#include "effects/HighlightScaleEffect.h"

#include "host/objects/Transform.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"

namespace Velmora {

void HighlightScaleEffect::HighlightUIImage(Host::Image& image, float scaleFactor, float duration, int numLoops) {
  UnhighlightUIImage(image);
  Host::Transform& rect = image.transform();
  // The target is relative to the current scale, hence the undo first: from rest at 1, factor 1.2
  // aims at 1.2, but from 1.1 in mid-pulse it would aim at 1.32.
  Host::Tweens::LocalScale(rect, rect.localScale * scaleFactor, duration)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(numLoops, Host::LoopType::Yoyo);
}

void HighlightScaleEffect::HighlightUIImage(Host::Image& image, Host::Color color, float scaleFactor, float duration,
                                            int numLoops) {
  // Scale comes first because this call clears the image's tweens, a new colour tween included.
  HighlightUIImage(image, scaleFactor, duration, numLoops);
  Host::Tweens::ColorTo(image, color, duration).SetEase(Host::Ease::InQuad).SetLoops(numLoops, Host::LoopType::Yoyo);
}

void HighlightScaleEffect::UnhighlightUIImage(Host::Image& image) {
  // The rectangle's tweens are keyed by its transform.
  Host::Tweens::Rewind(&image.transform());
  // Rewind needs the tweens alive, so the kill comes after it.
  Host::Tweens::Kill(&image.transform());
  Host::Tweens::Rewind(&image);
  Host::Tweens::Kill(&image);
}

}  // namespace Velmora
