// Draws the eye to a world object with a pulsing outline; every outlined object shares one pulse of
// the outline effect's line intensity.
#pragma once

namespace Host {
class GameObject;
}

namespace Velmora {

class HighlightOutlineEffect {
 public:
  // outlineColor indexes the outline effect's colour list. Adds the outline effect to the main camera
  // when the scene has none, and an outline to the first renderer when the object has none.
  static void Highlight(Host::GameObject& go, int outlineColor);
  // Disables the object's outline when the object is active; the shared pulse keeps running.
  static void Unhighlight(Host::GameObject& go);
};

}  // namespace Velmora
