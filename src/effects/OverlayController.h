// Keeps an interface element over a point of the world: world point to screen through the world
// camera, then into the parent rectangle through the canvas camera (none for an overlay canvas).
// Every enabled instance is listed in InstancesTracker<OverlayController>, so the puzzle camera can
// reposition them all after it moves.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
class Camera;
class RectTransform;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class OverlayController : public Host::Component {
 public:
  // When not set, the main camera, looked up when the component wakes and again when it places the
  // element while it has none.
  Host::Handle<Host::Camera> worldCamera;
  Host::Vector3 targetPos{200, 200, 0};
  // While set, the element's own rectangle is kept inside its parent's (the window, for an element on
  // a screen canvas): a point near an edge no longer leaves the element half off-screen.
  bool keepInside = false;
  // Strips along the parent's left and top edges (its units) kept free as well: a HUD's shelf and bar.
  float clearLeft = 0, clearTop = 0;

  void UpdateTarget(Host::Vector3 targetWorldPos);
  // Without a world camera or a parent rectangle the element stays where it is.
  void UpdatePosition();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Host::ComponentSchema<OverlayController>& s);

 private:
  Host::Handle<Host::RectTransform> _parentRect;
  Host::Handle<Host::Camera> _canvasCamera;
};

}  // namespace Velmora
