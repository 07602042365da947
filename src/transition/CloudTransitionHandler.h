// The cloud loading screen: clouds roll over the old screen (no black fade) to a wind sound, and roll
// out over the new one when the handler sends IRollCloudsOut.
#pragma once

#include <string>

#include "transition/ITransitionHandler.h"

namespace Velmora::Transition {

class CloudTransitionHandler : public ITransitionHandler {
 public:
  static constexpr float RollInEffectTimeInSeconds = 3.0f;
  static constexpr float RollOutEffectTimeInSeconds = 2.0f;
  static constexpr const char* WindSoundGroup = "Nalweh Mind Wind";

  const std::string& TransitionType() const override { return transitionType_; }
  const std::string& TransitionScene() const override { return transitionScene_; }
  // Camera on; the wind (before the scene loads); loading scene (waited); 3 s of game time for the
  // roll-in; song stop; old content unloaded.
  Host::Routine BeginTransition(std::vector<Host::Scene> scenesToUnload, std::shared_ptr<IEngine> engineToUnload) override;
  // Roll out; 2 s; loading scene unloaded; one frame; camera off; callback.
  Host::Routine FinishTransition(Host::Action callback) override;

 private:
  std::string transitionType_ = "cloud";
  std::string transitionScene_ = "Loading - Cloud";
};

}  // namespace Velmora::Transition
