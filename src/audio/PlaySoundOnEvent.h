// A hook for events bound in scene data: plays a named sound once at full volume and forgets it.
#pragma once

#include <string>

#include "host/objects/Component.h"

namespace Velmora::Audio {

class PlaySoundOnEvent : public Host::Component {
 public:
  void PlaySound(const std::string& soundEffectName);
};

}  // namespace Velmora::Audio
