// The player's hand on a 2D camera: one finger pans the view, two fingers pinch its size. The camera
// controller on the same object asks it for each frame's change; it never moves the camera itself.
//
// Panning works in world units of the camera's plane: the world point under the finger stays under
// the finger. While panning is not allowed the previous finger point is kept, so without a reset the
// first allowed frame would jump by everything the finger moved meanwhile; resetPrevPanPoint makes the
// next pan start fresh from where the finger is.
#pragma once

#include <limits>
#include <optional>

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;
class Camera;

class CameraPanAndZoom : public Component {
 public:
  static void Describe(ComponentSchema<CameraPanAndZoom>& s);

  struct Change {
    Vector3 pan{};           // world units to add to the camera position
    float sizeFactor = 1;    // multiplies the orthographic size
  };
  // Reads the touches once for this frame. A disabled component gives no change.
  Change Sample(const Camera& camera);
  // The pan target becomes the camera's position, interpolated by the interpolant (1: at once).
  void CenterOnCamera(const Camera& camera, float interpolant);
  Vector3 PanTarget() const { return panTarget_; }

  bool allowPan = true;
  bool allowZoom = true;
  bool resetPrevPanPoint = false;
  float minSize = 1;
  float maxSize = 20;
  // How far a pinch may take the size below (in) or above (out) the size code last set; unlimited
  // unless a scene (or a puzzle's camera settings) says otherwise.
  float maxZoomInAmount = std::numeric_limits<float>::infinity();
  float maxZoomOutAmount = std::numeric_limits<float>::infinity();

 private:
  std::optional<Vector2> prevPanPoint_;
  std::optional<float> prevPinchDistance_;
  Vector3 panTarget_{};
};

}  // namespace Host
