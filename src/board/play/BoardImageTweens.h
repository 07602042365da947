// The small colour and scale pulses of the board's furniture images, as routines the owner runs and
// stops. A stopped pulse is rewound by the owner (it puts the image's start value back).
#pragma once

#include "host/math/Color.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Velmora::Logic::Iso {

class BoardImage;

class BoardImageTweens {
 public:
  // Colour from its value at the start to `to` over `duration` game seconds, ease in-quad, `loops`
  // legs going there and back (yoyo); a negative count never ends.
  static Host::Routine ColorYoyo(Host::Handle<BoardImage> image, Host::Color to, float duration, int loops);
  // The image object's scale pulses by `factor` the same way (ease in-out quad).
  static Host::Routine ScalePulse(Host::Handle<BoardImage> image, float factor, float duration, int loops);
};

}  // namespace Velmora::Logic::Iso
