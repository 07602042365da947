// A hook for events bound in scene data.
#include "audio/PlaySoundOnEvent.h"

#include "host/audio/SoundGroups.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Audio::PlaySoundOnEvent)

namespace Velmora::Audio {

void PlaySoundOnEvent::PlaySound(const std::string& soundEffectName) { Host::SoundGroups::Play(soundEffectName, 1); }

}  // namespace Velmora::Audio
