/*
 * Refits the camera to the current screen size on each call: a 1920 by 1080 screen puts it at
 * (960, 540, -10) with size 540.
 */
#include "hud/HudCamera.h"

#include "host/camera/Camera.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::UI {

void HudCamera::Fit() {
  auto* camera = GetComponent<Host::Camera>();
  if (!camera) return;
  const float w = static_cast<float>(Host::Screen::width()), h = static_cast<float>(Host::Screen::height());
  transform().SetPosition({w * 0.5f, h * 0.5f, -10});
  camera->orthographicSize = h * 0.5f;
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::HudCamera)
