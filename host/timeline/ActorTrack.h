// A track bound to one object of the scene, the actor its clips act on.
//
// Scene field: "actor" (an object path). Track kinds derived from it list it first with
// ActorTrack::DescribeActorTrack(s).
#pragma once

#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/TimelineTrack.h"

namespace Host {

class ActorTrack : public TimelineTrack {
 public:
  Handle<GameObject> actor;

  GameObject* Actor() const override { return actor.Get(); }

  template <class T>
  static void DescribeActorTrack(ComponentSchema<T>& s) {
    s.Field("actor", static_cast<Handle<GameObject> T::*>(&ActorTrack::actor));
  }
  static void Describe(ComponentSchema<ActorTrack>& s) { DescribeActorTrack(s); }
};

}  // namespace Host
