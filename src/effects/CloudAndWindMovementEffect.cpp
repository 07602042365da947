/*
 * Moves a cloud sprite across the main camera's view and wraps it round. Start launches Begin,
 * which waits out the delay, places the cloud and sets started; until then Update does nothing.
 * Afterwards Update moves the cloud each frame and calls PlaceAtLeftEdge when it has left the
 * view.
 */
#include "effects/CloudAndWindMovementEffect.h"

#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/math/Mathf.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

namespace Velmora {

void CloudAndWindMovementEffect::Start() { StartCoroutine(Begin()); }

Host::Routine CloudAndWindMovementEffect::Begin() {
  Host::Camera* camera = Host::Camera::main();
  Host::Sprite* s = sprite.Get();
  if (!camera || !s) {
    Host::Log::WarningFormat("CloudAndWindMovementEffect on {0} needs a main camera and a sprite.", gameObject()->name);
    co_return;
  }
  // Keeps the whole sprite inside the view's height when placed: an orthographic size of 5 and a
  // sprite 2 high give 4.
  yBound = camera->orthographicSize - s->WorldSize().y / 2;
  co_yield Host::Wait::Seconds(delayTimeInSeconds);
  PlaceAtLeftEdge();
  started = true;
}

void CloudAndWindMovementEffect::PlaceAtLeftEdge() {
  Host::Camera* camera = Host::Camera::main();
  Host::Sprite* s = sprite.Get();
  if (!camera || !s) return;
  const Host::Vector3 c = camera->transform().position();
  // Half the view plus half the sprite: size 5, aspect 1.6 and a sprite 4 wide give 8 + 2 = 10, so
  // the sprite's right side just touches the view's left edge.
  const float halfWidth = camera->orthographicSize * camera->aspect() + s->WorldSize().x / 2;
  const Host::Vector3 p = transform().position();
  transform().SetPosition({c.x - halfWidth, c.y + Host::Random::Range(-yBound, yBound), p.z});
  yDrift = 0;
}

void CloudAndWindMovementEffect::Update() {
  if (!started) return;
  Host::Camera* camera = Host::Camera::main();
  Host::Sprite* s = sprite.Get();
  if (!camera || !s) return;
  yDrift = Host::Mathf::Clamp(yDrift + Host::Random::Range(-yDriftChangeAmount, yDriftChangeAmount), -maxYDrift, maxYDrift);
  // The step is turned by the object's rotation, so a rotated cloud travels along its own axes.
  transform().SetPosition(transform().position() + transform().rotation() * Host::Vector3(speed, yDrift, 0));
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

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::CloudAndWindMovementEffect)
