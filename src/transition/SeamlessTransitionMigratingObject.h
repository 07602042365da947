// Marks a root object that stays on screen through a seamless switch with its identifier: it moves
// into `transitionScene` (the seamless loading scene) during the begin step and into
// `destinationScene` (a scene the new engine has loaded) during the finish step, alive, children and
// state and all, so it is unloaded with the scene it is in at the time.
#pragma once

#include <string>

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Transition {

class SeamlessTransitionMigratingObject : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<SeamlessTransitionMigratingObject>& s);

  // Exact, case-sensitive identifier match; any other identifier leaves the object where it is.
  void MigrateToTransition(std::string identifier);
  void MigrateToDestination(std::string identifier);

  void Awake() override;
  void OnDestroy() override;

  std::string transitionIdentifier;
  std::string transitionScene;
  std::string destinationScene;

 private:
  void MoveInto(const std::string& sceneName);
};

}  // namespace Velmora::Transition
