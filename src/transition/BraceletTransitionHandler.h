// The bracelet loading screen: the bracelet scene's pictures fade in over the old screen and out over
// the new one, through the scene's BraceletTransitionEffectsController, in place of the black overlay.
#pragma once

#include <string>

#include "transition/ITransitionHandler.h"

namespace Velmora::Transition {

class BraceletTransitionEffectsController;

class BraceletTransitionHandler : public ITransitionHandler {
 public:
  // Real seconds the begin step waits for the scene's controller before it goes on without the fade.
  static constexpr float ControllerWaitLimitInSeconds = 5.0f;

  const std::string& TransitionType() const override { return transitionType_; }
  const std::string& TransitionScene() const override { return transitionScene_; }
  // The scene's controller, or none while no controller serves the request.
  BraceletTransitionEffectsController* EffectsController() const;
  // Camera on; loading scene (waited); the controller (waited, at most 5 real seconds); its fade-in
  // (waited); song stop; old content unloaded.
  Host::Routine BeginTransition(std::vector<Host::Scene> scenesToUnload, std::shared_ptr<IEngine> engineToUnload) override;
  // The controller's fade-out (waited, when there is one); loading scene unloaded; one frame; camera
  // off; callback.
  Host::Routine FinishTransition(Host::Action callback) override;

 private:
  std::string transitionType_ = "bracelet";
  std::string transitionScene_ = "Loading - Bracelet";
};

}  // namespace Velmora::Transition
