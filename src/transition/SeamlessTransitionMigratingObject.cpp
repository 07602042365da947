/*
 * Listens on the bus for the two migration broadcasts of a seamless switch and moves its own game
 * object between scenes in answer. SeamlessTransitionHandler sends the first once the loading
 * scene is there and the second before that scene unloads, each with the identifier of the switch.
 * Both listeners compare that identifier with their own and share MoveInto for the move.
 */
#include "transition/SeamlessTransitionMigratingObject.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "transition/TransitionKeys.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::SeamlessTransitionMigratingObject)

namespace Velmora::Transition {

// These strings are the field names used in authored data, so renaming one breaks scenes that
// already set it.
void SeamlessTransitionMigratingObject::Describe(Host::ComponentSchema<SeamlessTransitionMigratingObject>& s) {
  s.Field("transitionIdentifier", &SeamlessTransitionMigratingObject::transitionIdentifier);
  s.Field("transitionScene", &SeamlessTransitionMigratingObject::transitionScene);
  s.Field("destinationScene", &SeamlessTransitionMigratingObject::destinationScene);
}

// Registers as soon as the object wakes, since a broadcast reaches only listeners registered by
// then.
void SeamlessTransitionMigratingObject::Awake() {
  using Bus = GrandCentralDispatch;
  Bus::RegisterBroadcastListener<IMigrateToTransitionScene, std::string>({this, &SeamlessTransitionMigratingObject::MigrateToTransition});
  Bus::RegisterBroadcastListener<IMigrateToDestinationScene, std::string>({this, &SeamlessTransitionMigratingObject::MigrateToDestination});
}

// Must name the same object and method pairs as Awake. The listeners carry a raw this pointer,
// which would dangle on the bus if one stayed registered after destruction.
void SeamlessTransitionMigratingObject::OnDestroy() {
  using Bus = GrandCentralDispatch;
  Bus::DeregisterBroadcastListener<IMigrateToTransitionScene, std::string>({this, &SeamlessTransitionMigratingObject::MigrateToTransition});
  Bus::DeregisterBroadcastListener<IMigrateToDestinationScene, std::string>({this, &SeamlessTransitionMigratingObject::MigrateToDestination});
}

// Plain string equality, so an empty identifier matches an object whose own is empty.
void SeamlessTransitionMigratingObject::MigrateToTransition(std::string identifier) {
  if (identifier == transitionIdentifier) MoveInto(transitionScene);
}

void SeamlessTransitionMigratingObject::MigrateToDestination(std::string identifier) {
  if (identifier == transitionIdentifier) MoveInto(destinationScene);
}

void SeamlessTransitionMigratingObject::MoveInto(const std::string& sceneName) {
  auto* world = Host::World::TryCurrent();
  // With no current world there is no scene to move into, and the call ends without logging.
  if (!world) return;
  // A scene that is not loaded (or a child object) leaves the object where it is, to go with its scene.
  if (!world->MoveGameObjectToScene(gameObject(), world->GetSceneByName(sceneName)))
    Host::Log::ErrorFormat("SeamlessTransitionMigratingObject '{0}': cannot move into scene '{1}' (not loaded, or not a "
                           "root object); it stays where it is.",
                           gameObject()->name, sceneName);
}

}  // namespace Velmora::Transition
