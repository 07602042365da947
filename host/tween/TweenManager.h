// Keeps every live tween and steps them once per frame at the world's tween phase.
//
// The first tween made in a world hooks the manager into that world's FramePhase::Tweens; tweens step
// in the order they were made. A tween made during the tween phase (in a callback) gets its first
// step in the same pass with no time, so a chain of zero-duration tweens completes in one frame and
// by iteration, never by recursion. Tweens made elsewhere get the frame's full time on their first step.
#pragma once

#include <memory>

#include "host/tween/Tween.h"
#include "host/tween/Tweener.h"

namespace Host {

class World;

class TweenManager {
 public:
  // Adds the tween to the current world; without a world it is killed at once (and logged).
  static Tweener Add(std::shared_ptr<Tween> tween);

  // By-target operations return how many tweens they touched.
  static int Kill(const void* target, bool complete = false);
  static int Rewind(const void* target);
  static int Pause(const void* target);
  static int Play(const void* target);
  static bool IsTweening(const void* target);
  static int KillAll(bool complete = false);
  // Live tweens in the current world.
  static int ActiveCount();

 // Internal: one world's tweens.
  struct Entry;

 private:
  static Entry* EntryFor(World* world, bool create);
  static void Step(Entry& entry);
};

}  // namespace Host
