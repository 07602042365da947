// Plays, fades and flips the skeletal bodies of a puzzle actor; only one body is on show at a time.
//
// Scene fields: "animations" (the bodies, SkeletonAnimation components, each found by its object's
// name), "defaultSkeleton" and "defaultAnimation" (the idle, started looping when it wakes if
// "animateOnAwake" and both names are set), "animationRoot" (the object Flip mirrors).
//
// A timed animation (duration > 0) ends after that many seconds of game time: its body's track mixes
// out to empty over 1 s and, in the same frame, the idle starts again (or no body stays active when
// the actor has no idle). Timed animations on different bodies run side by side; a newer animation
// on the same body cancels the earlier one's end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/skeleton/SkeletonAnimation.h"

namespace Host {
template <class T>
class ComponentSchema;
class GameObject;
}  // namespace Host

namespace Velmora::Dialogue {

class PuzzleActorSkeletalAnimationController : public Host::Component {
 public:
  std::vector<Host::Handle<Host::SkeletonAnimation>> animations;
  std::string defaultSkeleton;
  std::string defaultAnimation;
  Host::Handle<Host::GameObject> animationRoot;
  bool animateOnAwake = true;
  // The body on show and being animated; empty when none.
  Host::Handle<Host::SkeletonAnimation> activeSkeleton;
  float timeScaleOnPause = 1;

  static void Describe(Host::ComponentSchema<PuzzleActorSkeletalAnimationController>& s);

  // The first body whose object has that name; null when none.
  Host::SkeletonAnimation* FindSkeleton(const std::string& animationSkeletonName) const;
  // How many timed animations are waiting for their end.
  int PendingTimedAnimations() const;

  // animationSkeletonName names one of the bodies by its object name; duration <= 0 plays without end.
  void StartAnimation(const std::string& animationSkeletonName, const std::string& animationName, float duration, bool loop);
  // Shows the body and fades its alpha in from 0; sets no animation.
  void FadeIn(const std::string& animationSkeletonName, float duration);
  void Flip();
  void Pause();
  void Resume();

  void Awake() override;
  void Start() override;

 private:
  Host::SkeletonAnimation* LookUp(const std::string& animationSkeletonName) const;
  void ShowOnly(Host::SkeletonAnimation* skeleton);
  Host::Routine TimedStop(Host::Handle<Host::SkeletonAnimation> skeleton, float duration, int ticket);

  // Per body, the ticket of its latest timed animation; a routine whose ticket is no longer its
  // body's was superseded and ends without touching anything.
  std::map<const Host::SkeletonAnimation*, int> timedTickets_;
  int nextTicket_ = 0;
  // The body Pause froze; Resume gives the saved scale back to that body alone.
  Host::Handle<Host::SkeletonAnimation> pausedSkeleton_;
  bool paused_ = false;
  bool idleOnStart_ = false;
};

}  // namespace Velmora::Dialogue
