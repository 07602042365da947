// A particle trail that flies from a start point to an end point over `duration` seconds, its emission
// radius going from startWidth to endWidth and its noise rising over the last fifth of the flight.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
class ParticleSystem;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class PendantParticleController : public Host::Component {
 public:
  float duration = 1;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float startPositionNoise = 0;
  float endPositionNoise = 0;

  Host::Handle<Host::ParticleSystem> particleEffect;

  // Two world positions. A second call during a flight starts a second flight beside the first.
  void ActivateEffect(Host::Vector3 startPosition, Host::Vector3 endPosition);

  void Awake() override;

  static void Describe(Host::ComponentSchema<PendantParticleController>& s);

 private:
  Host::Routine Flight();

  Host::Vector3 _startPosition;
  Host::Vector3 _endPosition;
};

}  // namespace Velmora
