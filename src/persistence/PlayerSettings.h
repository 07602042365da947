// The player's options: volumes (0 to 1), mute, hints and vibration.
#pragma once

#include "persistence/HintMode.h"

namespace Velmora {

struct PlayerSettings {
  float masterVolume = 1;
  float musicVolume = 1;
  float ambientVolume = 1;
  float sfxVolume = 1;  // kept in the record; no screen sets it yet
  bool mute = false;
  HintMode hintMode = HintMode::On;
  bool enableVibration = true;  // vibrate on an invalid placement

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("masterVolume", self.masterVolume);
    visit("musicVolume", self.musicVolume);
    visit("ambientVolume", self.ambientVolume);
    visit("sfxVolume", self.sfxVolume);
    visit("mute", self.mute);
    visit("hintMode", self.hintMode);
    visit("enableVibration", self.enableVibration);
  }
};

}  // namespace Velmora
