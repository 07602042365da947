// Camera easing curves.
#include "host/cameracontrol/CameraEase.h"

#include <algorithm>

namespace Host {

float EvaluateCameraEase(CameraEase ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case CameraEase::InOutQuad:
      // Two parabolas that meet at 0.5 with the same slope: t 0.25 gives 0.125, t 0.75 gives
      // 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case CameraEase::Linear:
      break;
  }
  return t;
}

}  // namespace Host
