// Keeps the dust under Nalweh facing the way Nalweh faces: while the dust plays, its texture sheet is
// flipped exactly when this object's x scale is -1, and unflipped when it is 1. Other scales (a
// character being scaled, -2, 0.5) leave the flip as it is; stopped dust is never touched.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/render/ParticleSystem.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Effects {

class NalwehDustController : public Host::Component {
 public:
  Host::Handle<Host::ParticleSystem> dustParticles;

  static void Describe(Host::ComponentSchema<NalwehDustController>& s);

  void Update() override;
};

}  // namespace Velmora::Effects
