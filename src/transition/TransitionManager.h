// Covers the screen while one engine's scenes go and the next one's load, and uncovers it when the
// new engine is ready. The loading-screen styles are handlers chosen by the starting engine's
// transition type; their steps run on this component, so they survive every other scene's unload.
// It also owns the transition camera and the fade overlay (authored as its children).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/SceneSingleton.h"
#include "host/math/Color.h"
#include "transition/ITransitionHandler.h"

namespace Host {
class Camera;
}

namespace Velmora::Transition {

class TransitionOverlayController;

class TransitionManager : public SceneSingleton<TransitionManager> {
 public:
  static Host::RoutineHandle BeginTransition(const std::string& transitionType, std::shared_ptr<IEngine> engineToUnload);
  static Host::RoutineHandle BeginTransition(const std::string& transitionType, std::vector<Host::Scene> scenesToUnload);
  static Host::RoutineHandle FinishTransition(const std::string& transitionType, Host::Action callback);
  // A new fade stops the one still running, so two fades never write the overlay's colour in turn.
  static Host::RoutineHandle FadeOut(float fadeTime, Host::Color color);
  static Host::RoutineHandle FadeIn(float fadeTime, Host::Color color);
  static void BlackoutScreen();

  // The first camera among this object and its children; none without the authored wiring.
  Host::Camera* TransitionCamera() const;
  TransitionOverlayController* OverlayController() const;
  // Built on first use, in registry order, and kept for the run.
  const std::vector<std::shared_ptr<ITransitionHandler>>& TransitionHandlers();
  ITransitionHandler& DefaultTransitionHandler();
  // The first handler whose type equals transitionType exactly, else the default (pendant) one.
  ITransitionHandler& SelectHandler(const std::string& transitionType);

  // Steps every handler shares.
  static Host::Routine LoadTransitionScene(std::string sceneName);
  static void UnloadOldContent(std::vector<Host::Scene>& scenesToUnload, const std::shared_ptr<IEngine>& engineToUnload);
  static void UnloadTransitionScene(const std::string& sceneName);
  static void SetCameraEnabled(bool enabled);
  // Camera off, then the callback.
  static void Closing(const Host::Action& callback);

 private:
  Host::RoutineHandle StartFade(Host::Routine fade);

  std::vector<std::shared_ptr<ITransitionHandler>> transitionHandlers;
  std::shared_ptr<ITransitionHandler> defaultTransitionHandler;
  Host::RoutineHandle fade_;
};

}  // namespace Velmora::Transition
