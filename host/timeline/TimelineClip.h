// A clip of a cutscene timeline: an action that runs while the playhead is inside
// [startTime, startTime + duration).
//
// A clip is a component on a track's object or on a direct child of it (TimelineTrack.h). The
// CutscenePlayer above the track calls:
//   OnEnter   when the playhead reaches startTime, or a seek lands inside the clip;
//   OnUpdate  once a frame while the playhead is inside (also in the frame or seek that entered it),
//             with the time since the clip's start and the previous such time, in seconds; a clip
//             that the playhead runs past gets a last update at its full duration before OnExit;
//   OnExit    when the playhead leaves it (runs past its end, a seek lands outside it, Stop, or the
//             end of the timeline while it is still inside).
// A clip of duration 0 is an instant: enter, update at 0 and exit come together when the playhead
// reaches or lands on its start. Game clips derive from this class; clips that must act only during
// play (not when a timeline is sampled while stopped) ask Player()->IsPlaying().
//
// Scene fields of every clip: "startTime" (seconds, 0), "duration" (seconds, 1).
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class CutscenePlayer;
class GameObject;
class TimelineTrack;

class TimelineClip : public Component {
 public:
  float startTime = 0;
  float duration = 1;

  float EndTime() const { return startTime + (duration > 0 ? duration : 0); }
  // The timeline that plays the clip and the clip's track; none until that timeline first played
  // or sampled it.
  CutscenePlayer* Player() const;
  TimelineTrack* Track() const;
  // The object an actor track is bound to; none on a director track.
  GameObject* Actor() const;
  // The playhead is inside the clip (entered and not yet exited).
  bool IsInside() const { return inside_; }

  virtual void OnEnter() = 0;
  virtual void OnUpdate(float /*time*/, float /*previousTime*/) {}
  virtual void OnExit() {}

  // Clip kinds list the common fields first: TimelineClip::DescribeClip(s); then their own.
  template <class T>
  static void DescribeClip(ComponentSchema<T>& s) {
    s.Field("startTime", static_cast<float T::*>(&TimelineClip::startTime))
        .Field("duration", static_cast<float T::*>(&TimelineClip::duration));
  }

 private:
  friend class CutscenePlayer;

  Handle<CutscenePlayer> player_;
  Handle<TimelineTrack> track_;
  bool inside_ = false;
  bool passed_ = false;      // the playhead reached the start during this run
  float lastTime_ = 0;       // the time given to the last OnUpdate
};

}  // namespace Host
