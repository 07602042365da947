// Named sound groups played by name: the group picks one of its variations at random (Host::Random,
// so seeded runs repeat) and plays it once, looping, or at a world point.
#pragma once

#include <string_view>

#include "host/audio/PlayingSound.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"

namespace Host {

class SoundGroups {
 public:
  // An empty handle, and a warning, when no group has that name.
  static Handle<PlayingSound> Play(std::string_view groupName, float volume = 1, bool loop = false);
  // Once, at a fixed pitch (1: as recorded), starting after `delaySeconds`.
  static Handle<PlayingSound> Play(std::string_view groupName, float volume, float pitch, float delaySeconds);
  static Handle<PlayingSound> PlayAtPoint(std::string_view groupName, const Vector3& point, float volume = 1,
                                          bool loop = false);
  // Every voice of that group that is still sounding.
  static int PlayingCount(std::string_view groupName);

 private:
  static Handle<PlayingSound> Start(std::string_view groupName, float volume, bool loop, const Vector3* point,
                                    float pitch = 1, float delay = 0);
};

}  // namespace Host
