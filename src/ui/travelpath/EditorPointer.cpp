/*
 * Turns finger 0 into a world point and tests whether an object's colliders lie under it; it keeps
 * no state, so callers ask anew each frame.
 */
#include "ui/travelpath/EditorPointer.h"

#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"

namespace Velmora::UI::EditorPointer {

std::optional<Host::Touch> Primary() {
  for (const Host::Touch& touch : Host::Input::touches())
    if (touch.fingerId == 0) {
      // Only the start of a press is dropped over the interface, so a drag begun elsewhere goes on
      // while it passes over a menu.
      if (touch.phase == Host::TouchPhase::Began && Host::PointerOverInterface::IsOver(touch.fingerId)) return std::nullopt;
      return touch;
    }
  return std::nullopt;
}

Host::Vector3 WorldPosition(const Host::Touch& touch) {
  const Host::Camera* camera = Host::Camera::main();
  // Without a main camera the pixel position stands in for the world position.
  if (!camera) return {touch.position.x, touch.position.y, 0};
  Host::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  world.z = 0;
  return world;
}

bool IsOver(const Host::Component& component, Host::Vector3 world) {
  for (Host::Collider2D* collider : Host::Physics2D::OverlapPointAll({world.x, world.y}))
    if (collider->gameObject() == component.gameObject()) return true;
  return false;
}

}  // namespace Velmora::UI::EditorPointer
