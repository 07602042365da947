/*
 * Resolves a clip's links to its player, track and actor, which stay null until
 * CutscenePlayer::Refresh has set the handles.
 */
#include "host/timeline/TimelineClip.h"

#include "host/timeline/CutscenePlayer.h"
#include "host/timeline/TimelineTrack.h"

namespace Host {

CutscenePlayer* TimelineClip::Player() const { return player_.Get(); }
TimelineTrack* TimelineClip::Track() const { return track_.Get(); }

GameObject* TimelineClip::Actor() const {
  const TimelineTrack* track = Track();
  return track ? track->Actor() : nullptr;
}

}  // namespace Host
