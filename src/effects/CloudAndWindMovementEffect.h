// A cloud drifting left to right across the main camera's view with a wandering vertical drift;
// once fully past the right edge it comes back just outside the left edge at a new random height.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
class Sprite;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class CloudAndWindMovementEffect : public Host::Component {
 public:
  float delayTimeInSeconds = 0;
  float speed = 0.01f;  // world units per frame
  float yDriftChangeAmount = 0.001f;
  float maxYDrift = 0.005f;
  Host::Handle<Host::Sprite> sprite;
  float yDrift = 0;  // vertical drift per frame
  float yBound = 0;
  bool started = false;

  void Start() override;
  void Update() override;

  static void Describe(Host::ComponentSchema<CloudAndWindMovementEffect>& s);

 private:
  Host::Routine Begin();
  void PlaceAtLeftEdge();
};

}  // namespace Velmora
