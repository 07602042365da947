// The pendant trail: fired by the dialogue as "pendant-animation", flies the particle trail from this
// object to the pulsing pendant.
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "sequencer/CustomActionParam.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class PendantParticleController;

class NalwehPendantAnimation : public Host::Component {
 public:
  Host::Handle<PendantParticleController> particleController;

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<NalwehPendantAnimation>& s);

 private:
  void OnPendantAnimation(const std::vector<Custom::DialogueSystem::CustomActionParam*>&);
};

}  // namespace Velmora
