// A camera: what part of the world the screen shows.
//
// Cameras are orthographic: the camera looks along its own forward axis (+z of its transform), and
// orthographicSize is half the height of the view in world units; the width is that times aspect.
//
// Screen space is pixels with the origin at the lower left corner of the screen, x to the right and
// y upwards, over the whole screen (Host::Screen). A screen point's z is a depth: world units in
// front of the camera along its forward axis. World space: x right, y up, z away from the viewer.
#pragma once

#include "host/math/Color.h"
#include "host/math/MathJson.h"
#include "host/math/Ray.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Width over height; 0 follows the screen's.
  float aspectOverride = 0;
  // What the view shows where nothing is drawn.
  Color backgroundColor{0, 0, 0, 1};

  float aspect() const;
  void SetAspect(float aspect) { aspectOverride = aspect; }
  void ResetAspect() { aspectOverride = 0; }
  int pixelWidth() const;
  int pixelHeight() const;

  // The enabled camera on an active object tagged "MainCamera" (the first one found), or none.
  static Camera* main();

  // screen = (x pixels, y pixels, depth in front of the camera).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The ray through a screen point, from the near plane along the camera's forward axis.
  Ray ScreenPointToRay(Vector3 screen) const;
  // Viewport space: (0, 0) bottom-left to (1, 1) top-right of the screen.
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  static void Describe(ComponentSchema<Camera>& s) {
    s.Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("aspect", &Camera::aspectOverride)
        .Field("backgroundColor", &Camera::backgroundColor);
  }
};

}  // namespace Host
