// The four loading screens behind a black fade: pendant (the fallback), logo, travel and default.
// They differ only in their type, their loading scene and whether the begin step stops the song.
#pragma once

#include <string>

#include "transition/ITransitionHandler.h"

namespace Velmora::Transition {

class FadeTransitionHandler : public ITransitionHandler {
 public:
  const std::string& TransitionType() const override { return transitionType_; }
  const std::string& TransitionScene() const override { return transitionScene_; }
  // Camera on; fade to black (1 s, waited); loading scene (waited); fade in (1 s, not waited); song
  // stop for the styles that stop it; old content unloaded.
  Host::Routine BeginTransition(std::vector<Host::Scene> scenesToUnload, std::shared_ptr<IEngine> engineToUnload) override;
  // Fade to black (waited); loading scene unloaded; fade in (waited); camera off; callback.
  Host::Routine FinishTransition(Host::Action callback) override;

 protected:
  FadeTransitionHandler(std::string type, std::string scene, bool stopsSong)
      : transitionType_(std::move(type)), transitionScene_(std::move(scene)), stopsSong_(stopsSong) {}

 private:
  std::string transitionType_;
  std::string transitionScene_;
  bool stopsSong_;
};

class PendantTransitionHandler : public FadeTransitionHandler {
 public:
  PendantTransitionHandler() : FadeTransitionHandler("pendant", "Loading - Pendant", true) {}
};

class LogoTransitionHandler : public FadeTransitionHandler {
 public:
  LogoTransitionHandler() : FadeTransitionHandler("logo", "Loading - Logo", true) {}
};

class TravelTransitionHandler : public FadeTransitionHandler {
 public:
  TravelTransitionHandler() : FadeTransitionHandler("travel", "Loading - Travel", false) {}
};

// Selected by no type string; its scene "Transition 1" is never loaded by the manager.
class DefaultTransitionHandler : public FadeTransitionHandler {
 public:
  DefaultTransitionHandler() : FadeTransitionHandler("default", "Transition 1", false) {}
};

}  // namespace Velmora::Transition
