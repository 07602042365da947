// The scene's sound icons, found on the bus by the sequencer commands and cutscene clips that show
// and hide them: Request<SoundEffectIconController>() from wake until destruction.
#pragma once

#include <vector>

#include "audio/SoundEffectIcon.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Audio {

class SoundEffectIconController : public Host::Component {
 public:
  std::vector<Host::Handle<SoundEffectIcon>> soundEffectIcons;

  static void Describe(Host::ComponentSchema<SoundEffectIconController>& s) {
    s.Field("soundEffectIcons", &SoundEffectIconController::soundEffectIcons);
  }

  void Awake() override;
  void OnDestroy() override;

  SoundEffectIconController* Self() { return this; }
  // The first icon of that type; none: nothing.
  void ShowSoundEffectIcon(SoundEffectIconType type, const Host::Vector3& position,
                           SoundEffectIconAnimationType animationType, bool xFlip, bool yFlip, bool loop);
  void HideSoundEffectIcon(SoundEffectIconType type);

 private:
  SoundEffectIcon* FirstOfType(SoundEffectIconType type) const;
};

}  // namespace Velmora::Audio
