// Draws the eye to an interface image with a yoyo pulse of its scale (and optionally its colour).
#pragma once

#include "host/math/Color.h"

namespace Host {
class Image;
}

namespace Velmora {

class HighlightScaleEffect {
 public:
  // numLoops: yoyo passes, -1 endless. Any earlier highlight of the image is undone first, so the
  // pulse always starts from the resting scale.
  static void HighlightUIImage(Host::Image& image, float scaleFactor, float duration, int numLoops);
  static void HighlightUIImage(Host::Image& image, Host::Color color, float scaleFactor, float duration, int numLoops);
  // Rewinds and kills the image's scale and colour tweens: both return to their values from before.
  static void UnhighlightUIImage(Host::Image& image);
};

}  // namespace Velmora
