// Orthographic conversions between screen, viewport and world space.
#include "host/camera/Camera.h"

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

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 v = ScreenToViewportPoint(screen);
  // Camera space: the view spans [-size*aspect, size*aspect] x [-size, size] around the axis.
  const Vector3 local{(v.x * 2 - 1) * orthographicSize * aspect(), (v.y * 2 - 1) * orthographicSize, v.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  const float halfWidth = orthographicSize * aspect();
  const Vector3 viewport{(local.x / halfWidth + 1) * 0.5f, (local.y / orthographicSize + 1) * 0.5f, local.z};
  return ViewportToScreenPoint(viewport);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  return Ray(origin, transform().rotation() * Vector3::forward());
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Camera)
