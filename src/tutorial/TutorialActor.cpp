/*
 * Lists a character among the live actors from wake to destruction and finds one by exact,
 * case-sensitive name, so Find cannot return an actor that has not woken yet.
 */
#include "tutorial/TutorialActor.h"

#include "framework/InstancesTracker.h"

namespace Velmora::Tutorial {

void TutorialActor::Awake() {
  PuzzleActor::Awake();
  InstancesTracker<TutorialActor>::Register(this);
}

void TutorialActor::OnDestroy() {
  PuzzleActor::OnDestroy();
  InstancesTracker<TutorialActor>::Deregister(this);
}

TutorialActor* TutorialActor::Find(std::string_view actorName) {
  for (TutorialActor* actor : InstancesTracker<TutorialActor>::Instances())
    if (actor && actor->actorName == actorName) return actor;
  return nullptr;
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialActor)
