// Orthographic conversions between screen, viewport and world space.
#include "host/camera/Camera.h"

#include <algorithm>

#include "host/input/Screen.h"
#include "host/loop/Remembered.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Host {

float Camera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Camera* Camera::main() {
  auto* world = World::TryCurrent();
  if (!world) return nullptr;
  static Remembered<Camera> remembered;
  return remembered.Get(*world, [world]() -> Camera* {
    for (Camera* camera : world->FindObjectsOfType<Camera>())
      if (camera->isActiveAndEnabled() && camera->gameObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
  });
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Rect Camera::Frame() const {
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  const Vector2 reference = framing.resolution;
  if (reference.x <= 0 || reference.y <= 0 || w <= 0 || h <= 0) return {0, 0, 1, 1};
  // This screen in reference units, as a scaled interface sees it.
  const float scale = std::min(w / reference.x, h / reference.y);
  const Vector2 screen{w / scale, h / scale};
  const float left = std::clamp(framing.left, 0.f, reference.x * 0.5f), top = std::clamp(framing.top, 0.f, reference.y * 0.5f);
  const Vector2 freeThen{reference.x - left, reference.y - top}, freeNow{screen.x - left, screen.y - top};
  if (freeNow.x <= 0 || freeNow.y <= 0) return {0, 0, 1, 1};
  // The reference's free part, fitted whole into this screen's free part and centred there...
  const float k = std::min(freeNow.x / freeThen.x, freeNow.y / freeThen.y);
  const Vector2 placed{left + (freeNow.x - freeThen.x * k) / 2, (freeNow.y - freeThen.y * k) / 2};
  // ...and the whole reference view round it, of which that part is the right and lower share.
  return {(placed.x - left * k) / screen.x, placed.y / screen.y, reference.x * k / screen.x, reference.y * k / screen.y};
}

Camera::ScreenMapping Camera::Mapping() const {
  ScreenMapping m;
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // A camera with its own aspect stretches over the whole screen, as it always did.
  const Rect frame = aspectOverride > 0 ? Rect{0, 0, 1, 1} : Frame();
  const bool whole = frame.x == 0 && frame.y == 0 && frame.width == 1 && frame.height == 1;
  m.halfPixels = {w * frame.width * 0.5f, h * frame.height * 0.5f};
  m.centre = {w * (frame.x + frame.width * 0.5f), h * (frame.y + frame.height * 0.5f)};
  const float frameAspect = whole || m.halfPixels.y <= 0 ? aspect() : m.halfPixels.x / m.halfPixels.y;
  m.halfHeight = orthographicSize;
  m.halfWidth = orthographicSize * frameAspect;
  return m;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const ScreenMapping m = Mapping();
  // Camera space: the frame spans [-halfWidth, halfWidth] x [-halfHeight, halfHeight] round the axis.
  const Vector3 local{(screen.x - m.centre.x) / m.halfPixels.x * m.halfWidth, (screen.y - m.centre.y) / m.halfPixels.y * m.halfHeight,
                      screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  const ScreenMapping m = Mapping();
  return {m.centre.x + local.x / m.halfWidth * m.halfPixels.x, m.centre.y + local.y / m.halfHeight * m.halfPixels.y, local.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  return Ray(origin, transform().rotation() * Vector3::forward());
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Camera)
