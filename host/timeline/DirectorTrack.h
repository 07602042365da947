// A track whose clips act on the timeline itself, the camera or the game rather than on one actor.
#pragma once

#include "host/timeline/TimelineTrack.h"

namespace Host {

class DirectorTrack : public TimelineTrack {
 public:
  GameObject* Actor() const override { return nullptr; }
};

}  // namespace Host
