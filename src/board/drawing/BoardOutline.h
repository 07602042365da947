// The outline the board's highlights put on a piece or a tile, and the pulse of the camera's outline
// effect that goes with every highlight.
#pragma once

namespace Host {
class Camera;
class GameObject;
class Outline;
}  // namespace Host

namespace Velmora::Logic::Iso {

class BoardOutline {
 public:
  // The outline component on the object or among its children (inactive ones included), or none.
  static Host::Outline* Find(Host::GameObject& object);
  // The object's outline, enabled with the palette index; when it has none, one is added to its first
  // sprite (to the object itself when it has no sprite).
  static Host::Outline* Enable(Host::GameObject& object, int colorIndex);
  // When the camera carries the outline effect: ends every tween on the effect and runs its line
  // intensity from IsoTileHighlights::LineIntensityStartValue to LineIntensityEndValue over
  // HighlightJumpDuration, in-quad, yoyo, endless. Without a camera or effect, nothing.
  static void RestartPulse(Host::Camera* camera);
  // The same, but a pulse already running is left alone (the overlay's own cell outlines).
  static void StartPulseUnlessRunning(Host::Camera* camera);
};

}  // namespace Velmora::Logic::Iso
