// A comic speech-bubble icon that stands for a sound on screen (a shock, a bell, a rustle).
//
// `bubble` and `icon` are the objects of the two sprites (the bubble and the symbol in it); they are
// switched on and off with the icon. The shake and grow movements run as a routine on the icon,
// linear in game time, until the tween library takes them over.
#pragma once

#include "audio/SoundEffectIconAnimationType.h"
#include "audio/SoundEffectIconType.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Audio {

class SoundEffectIcon : public Host::Component {
 public:
  static constexpr float ShakeMoveAmount = -0.04f;
  static constexpr float ShakeDuration = 0.2f;
  static constexpr int ShakeMinShakes = 5;
  static constexpr float GrowScaleAmount = 1.2f;
  static constexpr float GrowMoveAmount = 0.06f;
  static constexpr float GrowDuration = 0.3f;

  SoundEffectIconType type = SoundEffectIconType::Shock;
  Host::Handle<Host::GameObject> bubble;
  Host::Handle<Host::GameObject> icon;

  static void Describe(Host::ComponentSchema<SoundEffectIcon>& s) {
    s.Field("type", &SoundEffectIcon::type).Field("bubble", &SoundEffectIcon::bubble).Field("icon", &SoundEffectIcon::icon);
  }

  bool IsShown() const { return shown_; }

  // Shows the icon at a world position, mirrored by the flips, and starts its movement; an icon
  // already shown starts again from the new position.
  void ShowIcon(const Host::Vector3& position, SoundEffectIconAnimationType animationType, bool xFlip, bool yFlip,
                bool loop);
  // Both sprites off; the movement stops where it is.
  void HideIcon();

 private:
  void SetSpritesVisible(bool visible);
  Host::Routine Shake(Host::Vector3 from, bool loop);
  Host::Routine Grow(Host::Vector3 from, Host::Vector3 scale, bool loop);

  Host::RoutineHandle movement_;
  bool shown_ = false;
};

}  // namespace Velmora::Audio
