// A track of a cutscene timeline: a row of clips, either a director track (clips that act on the
// timeline, the camera or the game) or an actor track bound to one object of the scene.
//
// A track is a component on an object below the CutscenePlayer's object. Its clips are the
// TimelineClip components on the track's own object and on its direct children, in that order
// (children in their order, components in their order on each object).
#pragma once

#include <vector>

#include "host/objects/Component.h"

namespace Host {

class GameObject;
class TimelineClip;

class TimelineTrack : public Component {
 public:
  // The object an actor track is bound to; none on a director track.
  virtual GameObject* Actor() const = 0;
  std::vector<TimelineClip*> Clips() const;
};

}  // namespace Host
