// Drifting and breathing clouds and the fog fitted to its camera.
#include "effects/CloudAndWindDeformEffect.h"
#include "effects/CloudAndWindMovementEffect.h"
#include "effects/FogWindowScaleController.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

namespace Velmora {

// The setup runs as a routine because it has to wait before the cloud first appears at the edge.
void CloudAndWindMovementEffect::Start() { StartCoroutine(Begin()); }

Host::Routine CloudAndWindMovementEffect::Begin() {
  Host::Camera* camera = Host::Camera::main();
  Host::Sprite* s = sprite.Get();
  if (!camera || !s) {
    // Leaving here keeps `started` false, so Update stays idle and the warning is given once
    // rather than every frame.
    Host::Log::WarningFormat("CloudAndWindMovementEffect on {0} needs a main camera and a sprite.", gameObject()->name);
    co_return;
  }
  // The furthest the centre may sit above or below the camera with the whole sprite still in view:
  // size 5 and sprite height 2 give 4. It is worked out once, so later zooming does not change it.
  yBound = camera->orthographicSize - s->WorldSize().y / 2;
  co_yield Host::Wait::Seconds(delayTimeInSeconds);
  PlaceAtLeftEdge();
  // Set last, so Update cannot move the cloud before it has been placed.
  started = true;
}

void CloudAndWindMovementEffect::PlaceAtLeftEdge() {
  Host::Camera* camera = Host::Camera::main();
  Host::Sprite* s = sprite.Get();
  if (!camera || !s) return;
  const Host::Vector3 c = camera->transform().position();
  // Half the view plus half the sprite, so the cloud starts just out of sight: size 5, aspect 1.6
  // and sprite width 3 give 9.5.
  const float halfWidth = camera->orthographicSize * camera->aspect() + s->WorldSize().x / 2;
  const Host::Vector3 p = transform().position();
  transform().SetPosition({c.x - halfWidth, c.y + Host::Random::Range(-yBound, yBound), p.z});
  // Each crossing begins level instead of carrying over the drift of the last one.
  yDrift = 0;
}

void CloudAndWindMovementEffect::Update() {
  if (!started) return;
  Host::Camera* camera = Host::Camera::main();
  Host::Sprite* s = sprite.Get();
  if (!camera || !s) return;
  // A random walk: the drift changes by a small random amount each frame and is held within
  // maxYDrift either way.
  yDrift = Host::Mathf::Clamp(yDrift + Host::Random::Range(-yDriftChangeAmount, yDriftChangeAmount), -maxYDrift, maxYDrift);
  // The step is turned by the object's rotation, so a tilted cloud moves along its own x axis. It
  // is not scaled by frame time, so speed is distance per update.
  transform().SetPosition(transform().position() + transform().rotation() * Host::Vector3(speed, yDrift, 0));
  // Taken from the camera's present position, so the wrap point follows a moving camera. Only this
  // right edge is tested.
  const float rightEdge =
      camera->transform().position().x + camera->orthographicSize * camera->aspect() + s->WorldSize().x / 2;
  if (transform().position().x >= rightEdge) PlaceAtLeftEdge();
}

void CloudAndWindMovementEffect::Describe(Host::ComponentSchema<CloudAndWindMovementEffect>& s) {
  s.Field("delayTimeInSeconds", &CloudAndWindMovementEffect::delayTimeInSeconds);
  s.Field("speed", &CloudAndWindMovementEffect::speed);
  s.Field("yDriftChangeAmount", &CloudAndWindMovementEffect::yDriftChangeAmount);
  s.Field("maxYDrift", &CloudAndWindMovementEffect::maxYDrift);
  s.Field("sprite", &CloudAndWindMovementEffect::sprite);
}

// The same kind of random walk, applied to the rate of stretching rather than to the scale itself,
// so the height changes smoothly.
void CloudAndWindDeformEffect::Update() {
  yScaleRate = Host::Mathf::Clamp(yScaleRate + Host::Random::Range(-yScaleRateChangePerFrame, yScaleRateChangePerFrame),
                                  -maxYScaleRate, maxYScaleRate);
  // A reference, so the changes below write straight into the transform.
  Host::Vector3& scale = transform().localScale;
  scale.y += yScaleRate;
  // At a limit the scale is pinned and the rate cleared, so the cloud does not keep pressing
  // against it: with a maximum of 1.2, 1.19 plus 0.02 becomes 1.2 with rate 0.
  if (scale.y < minYScale || scale.y > maxYScale) {
    scale.y = scale.y < minYScale ? minYScale : maxYScale;
    yScaleRate = 0;
  }
}

void CloudAndWindDeformEffect::Describe(Host::ComponentSchema<CloudAndWindDeformEffect>& s) {
  s.Field("minYScale", &CloudAndWindDeformEffect::minYScale);
  s.Field("maxYScale", &CloudAndWindDeformEffect::maxYScale);
  s.Field("maxYScaleRate", &CloudAndWindDeformEffect::maxYScaleRate);
  s.Field("yScaleRateChangePerFrame", &CloudAndWindDeformEffect::yScaleRateChangePerFrame);
}

Host::Sprite* FogWindowScaleController::Sprite() const { return GetComponent<Host::Sprite>(); }

void FogWindowScaleController::Awake() {
  Host::Sprite* s = Sprite();
  Host::Camera* camera = fogCam.Get();
  if (!s || !camera) {
    Host::Log::WarningFormat("FogWindowScaleController on {0} needs a sprite and a fog camera.", gameObject()->name);
    return;
  }
  // Height is kept and width derived from it: y 10 with aspect 1.6 gives x 16. This is done once,
  // so a later change of aspect is not followed.
  s->scale = {s->scale.y * camera->aspect(), s->scale.y, 1};
  // Centres the fog on its parent.
  transform().localPosition = Host::Vector3::zero();
}

void FogWindowScaleController::Describe(Host::ComponentSchema<FogWindowScaleController>& s) {
  s.Field("fogCam", &FogWindowScaleController::fogCam);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::CloudAndWindMovementEffect)
HOST_REGISTER_COMPONENT(Velmora::CloudAndWindDeformEffect)
HOST_REGISTER_COMPONENT(Velmora::FogWindowScaleController)
