// Frames the board camera in the part of the screen the HUD leaves free, at any window size.
//
// Boards are framed for the reference resolution with the HUD in place: there the camera's view fills
// the screen and the board shows right of the shelf and below the button bar and the clue panel (the
// `left` and `top` insets, in canvas units). While this component is enabled the main camera carries
// that framing (Host::Camera::framing): in a window of another shape that free part of the view is
// fitted, whole and centred, into the space the HUD leaves free there. At the reference resolution
// nothing changes; a wider window shows more of the world at the sides, a taller one above and below.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::UI {

class BoardViewFrame : public Host::Component {
 public:
  Host::Vector2 referenceResolution{1280, 720};
  float left = 220;  // canvas units the shelf takes along the left edge, its margin included
  float top = 200;   // canvas units the bar and the clue panel take along the top edge

  static void Describe(Host::ComponentSchema<BoardViewFrame>& s);

  void OnEnable() override { Apply(); }
  // The main camera may change (a scene's camera waking after the HUD): it is framed every frame.
  void LateUpdate() override { Apply(); }
  void OnDisable() override;

 private:
  void Apply();
};

}  // namespace Velmora::UI
