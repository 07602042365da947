#include "extras/ScreenAspect.h"

#include <cmath>

#include "host/camera/Camera.h"
#include "host/input/Screen.h"

namespace Velmora::UI {

bool IsAspect4x3(float aspect) { return std::fabs(aspect - 1.3333334f) < 0.01f; }

float MainCameraAspect() {
  if (const Host::Camera* camera = Host::Camera::main()) return camera->aspect();
  // A screen of interface only (the extras screen has no camera of its own): the screen's shape.
  return Host::Screen::height() > 0 ? static_cast<float>(Host::Screen::width()) / static_cast<float>(Host::Screen::height()) : 16.0f / 9.0f;
}

}  // namespace Velmora::UI
