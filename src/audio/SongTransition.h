// How to get from the song that plays to the next one; times in seconds. A stop is a transition
// whose time in is 0.
#pragma once

#include <string>

#include "audio/TransitionType.h"
#include "host/core/Format.h"

namespace Velmora::Audio {

struct SongTransition {
  SongTransition(Audio::TransitionType type, float timeOut, float timeIn)
      : TransitionType(type), TimeOut(timeOut), TimeIn(timeIn) {}

  Audio::TransitionType TransitionType;
  float TimeOut;
  float TimeIn;

  std::string ToString() const {
    return Host::Format("{0} timeOut: {1} timeIn: {2}", ToText(TransitionType), TimeOut, TimeIn);
  }
};

}  // namespace Velmora::Audio
