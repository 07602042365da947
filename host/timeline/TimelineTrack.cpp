/*
 * Gathers a track's clips from its own object and its direct children, without searching deeper.
 */
#include "host/timeline/TimelineTrack.h"

#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/timeline/TimelineClip.h"

namespace Host {

std::vector<TimelineClip*> TimelineTrack::Clips() const {
  std::vector<TimelineClip*> clips = gameObject()->GetComponents<TimelineClip>();
  for (const Transform* child : transform().children()) {
    const auto more = child->gameObject()->GetComponents<TimelineClip>();
    // Appending in child order matters: the player uses list order to settle events at equal
    // times.
    clips.insert(clips.end(), more.begin(), more.end());
  }
  return clips;
}

}  // namespace Host
