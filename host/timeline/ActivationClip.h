// A clip that keeps an object active while the playhead is inside it: active on entry, inactive on
// exit (whatever it was before).
//
// Scene fields: "startTime", "duration", "target" (an object; empty: the actor of the clip's track).
#pragma once

#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/timeline/TimelineClip.h"

namespace Host {

class ActivationClip : public TimelineClip {
 public:
  static void Describe(ComponentSchema<ActivationClip>& s);

  Handle<GameObject> target;

  GameObject* Target() const;
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace Host
