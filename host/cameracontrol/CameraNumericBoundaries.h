// World-space limits of what a 2D camera's view may show, as an extension on the camera controller's
// object. Each edge has its own switch; the view's edges (position plus or minus the orthographic
// size, times the aspect sideways) stay inside the switched-on limits. With soft boundaries the view
// may overshoot by softAreaSize of its height and is eased back, softness being the share of the
// overshoot kept per frame at 60 frames a second (0: hard, near 1: very soft).
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class CameraNumericBoundaries : public Component {
 public:
  static void Describe(ComponentSchema<CameraNumericBoundaries>& s);

  // The position the view may take for the given size and aspect, with a soft area overshoot allowed.
  Vector3 Limit(Vector3 position, float orthographicSize, float aspect, float allowedOvershoot) const;
  // Applies the limits to a camera position after a frame's moves.
  Vector3 Apply(Vector3 position, float orthographicSize, float aspect, float deltaTime) const;

  bool useNumericBoundaries = false;
  bool useTopBoundary = false;
  float topBoundary = 0;
  bool useBottomBoundary = false;
  float bottomBoundary = 0;
  bool useLeftBoundary = false;
  float leftBoundary = 0;
  bool useRightBoundary = false;
  float rightBoundary = 0;
  bool useSoftBoundaries = true;
  float softness = 0.5f;
  float softAreaSize = 0.1f;
};

}  // namespace Host
