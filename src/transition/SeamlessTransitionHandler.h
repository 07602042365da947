// The seamless loading screen: no cover, no fade, no music change. Objects of the old screen that
// carry a SeamlessTransitionMigratingObject with the switch's identifier move into the loading scene
// before the old scenes unload, and on into a scene of the new engine before the loading scene goes.
#pragma once

#include <optional>
#include <string>

#include "transition/ITransitionHandler.h"

namespace Velmora::Transition {

class SeamlessTransitionHandler : public ITransitionHandler {
 public:
  const std::string& TransitionType() const override { return transitionType_; }
  const std::string& TransitionScene() const override { return transitionScene_; }
  // Identifier from the starting engine's seamless loading data; camera on; loading scene (waited);
  // IMigrateToTransitionScene; old content unloaded.
  Host::Routine BeginTransition(std::vector<Host::Scene> scenesToUnload, std::shared_ptr<IEngine> engineToUnload) override;
  // IMigrateToDestinationScene; loading scene unloaded; one frame; camera off; callback.
  Host::Routine FinishTransition(Host::Action callback) override;

  // The identifier of the switch in progress, kept after it until the next seamless begin step;
  // none when the starting engine gave no seamless loading data.
  const std::optional<std::string>& transitionIdentifier() const { return transitionIdentifier_; }

 private:
  // The starting engine's seamless identifier; logs one error and gives none without one.
  static std::optional<std::string> IdentifierOfStartingEngine();

  std::string transitionType_ = "seamless";
  std::string transitionScene_ = "Loading - Seamless";
  std::optional<std::string> transitionIdentifier_;
};

}  // namespace Velmora::Transition
