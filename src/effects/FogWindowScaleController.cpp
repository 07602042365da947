/*
 * Stretches the fog sprite once, on waking, to the width that the camera's aspect asks for, and
 * leaves both untouched with a warning if either is missing.
 */
#include "effects/FogWindowScaleController.h"

#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

namespace Velmora {

Host::Sprite* FogWindowScaleController::Sprite() const { return GetComponent<Host::Sprite>(); }

void FogWindowScaleController::Awake() {
  Host::Sprite* s = Sprite();
  Host::Camera* camera = fogCam.Get();
  if (!s || !camera) {
    Host::Log::WarningFormat("FogWindowScaleController on {0} needs a sprite and a fog camera.", gameObject()->name);
    return;
  }
  // Height is the reference: scale.y 10 with an aspect of 1.5 gives scale.x 15, whatever x was
  // before.
  s->scale = {s->scale.y * camera->aspect(), s->scale.y, 1};
  transform().localPosition = Host::Vector3::zero();
}

void FogWindowScaleController::Describe(Host::ComponentSchema<FogWindowScaleController>& s) {
  s.Field("fogCam", &FogWindowScaleController::fogCam);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::FogWindowScaleController)
