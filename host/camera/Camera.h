// A camera: what part of the world the screen shows.
//
// Cameras are orthographic: the camera looks along its own forward axis (+z of its transform), and
// orthographicSize is half the height of the view in world units; the width is that times aspect.
// A camera may be framed for a reference screen with a HUD along its edges (`framing`): on a screen of
// another shape its view is placed so that the part the HUD left free there shows whole in the part
// the HUD leaves free here (the frame, Frame()); its position then shows at the frame's centre and
// the size is half the frame's height, and the world goes on drawing over the rest of the screen.
//
// Screen space is pixels with the origin at the lower left corner of the screen, x to the right and
// y upwards, over the whole screen (Host::Screen). A screen point's z is a depth: world units in
// front of the camera along its forward axis. World space: x right, y up, z away from the viewer.
#pragma once

#include "host/math/Color.h"
#include "host/math/MathJson.h"
#include "host/math/Ray.h"
#include "host/math/Rect.h"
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
  // The screen the view was framed for (zero: none, the view fills every screen) and the strips of
  // it a HUD covers along the left and the top, in its pixels. The strips scale with the screen as an
  // interface scaled from that resolution does (the smaller of the two ratios).
  struct ReferenceFraming {
    Vector2 resolution;
    float left = 0, top = 0;
  };
  ReferenceFraming framing;

  // The part of the screen the view frames now, in viewport units (0..1 from the lower left; it may
  // reach past the screen's edges): the whole screen without a framing or at its reference.
  Rect Frame() const;

  // World units to screen pixels, the one mapping every conversion uses (the window's too): a
  // camera-local point (x, y) shows at centre + (x / halfWidth, y / halfHeight) * halfPixels.
  struct ScreenMapping {
    float halfWidth = 1, halfHeight = 1;  // world units from the frame's centre to its edges
    Vector2 centre, halfPixels;           // screen pixels
  };
  ScreenMapping Mapping() const;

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
