// The scene's sound icons, found on the bus.
#include "audio/SoundEffectIconController.h"

#include "framework/GrandCentralDispatch.h"

// Offers itself on the bus while it lives and passes show and hide calls to the first listed icon
// of the requested type.
HOST_REGISTER_COMPONENT(Velmora::Audio::SoundEffectIconController)

namespace Velmora::Audio {

void SoundEffectIconController::Awake() {
  GrandCentralDispatch::RegisterRequest<SoundEffectIconController>({this, &SoundEffectIconController::Self});
}

// Ends the registration made in Awake, so the bus does not keep a handler bound to a destroyed
// component.
void SoundEffectIconController::OnDestroy() { GrandCentralDispatch::DeregisterRequest<SoundEffectIconController>(); }

void SoundEffectIconController::ShowSoundEffectIcon(SoundEffectIconType type, const Host::Vector3& position,
                                                    SoundEffectIconAnimationType animationType, bool xFlip, bool yFlip,
                                                    bool loop) {
  if (auto* icon = FirstOfType(type)) icon->ShowIcon(position, animationType, xFlip, yFlip, loop);
}

void SoundEffectIconController::HideSoundEffectIcon(SoundEffectIconType type) {
  // Uses the same lookup as showing, so with an unchanged list both reach the same icon.
  if (auto* icon = FirstOfType(type)) icon->HideIcon();
}

SoundEffectIcon* SoundEffectIconController::FirstOfType(SoundEffectIconType type) const {
  // Empty handles are skipped; with two icons of one type, the later one is never reached.
  for (const auto& icon : soundEffectIcons)
    if (icon && icon->type == type) return icon.Get();
  return nullptr;
}

}  // namespace Velmora::Audio
