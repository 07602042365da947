// A clip that calls its listeners when it is entered: when the playhead reaches its start, or when a
// seek (a sample too, playing or not) lands inside it. Usually of duration 0, an instant.
//
// Scene fields: "startTime", "duration", "onStart" (listeners: [{"ref", "component", "method"}]).
#pragma once

#include "host/scenes/SceneEvent.h"
#include "host/timeline/TimelineClip.h"

namespace Host {

class EventClip : public TimelineClip {
 public:
  static void Describe(ComponentSchema<EventClip>& s);

  SceneEvent onStart;

  void OnEnter() override { onStart.Invoke(); }
};

}  // namespace Host
