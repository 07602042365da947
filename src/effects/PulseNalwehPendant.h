// The pendant's glow: fades the pendant sprite in to targetAlpha and out again, fired by the dialogue
// as "pulse-nalweh-pendant". Also answers Request<PulseNalwehPendant>() while it lives.
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "sequencer/CustomActionParam.h"

namespace Host {
class Sprite;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class PulseNalwehPendant : public Host::Component {
 public:
  Host::Handle<Host::Sprite> pendant;
  float targetAlpha = 1;

  PulseNalwehPendant* Self() { return this; }
  // 1 s rising to targetAlpha (reached after 0.75 s), then 1 s falling to 0 (reached after 0.75 s).
  Host::Routine Glow();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<PulseNalwehPendant>& s);

 private:
  void OnPulse(const std::vector<Custom::DialogueSystem::CustomActionParam*>&);
};

}  // namespace Velmora
