// The non-template steps of the engines' start sequences: transitions, the minimum loading time,
// audio and scene loads. Kept out of the engine templates so those need not see every area.
//
// The transitions and the music live in folders above this one, so those steps go through
// `Bindings()`, which the transition manager's and the engine audio's own files fill in when the
// game's library loads. Unbound, covering does nothing, uncovering calls back at once, there is no
// minimum loading time of the data's own and no music. The settings engine a paused screen starts
// lives above the engines that pause, so they make it through the same bindings (none unbound).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/IEngine.h"
#include "host/core/Delegate.h"
#include "host/routines/Routine.h"

namespace Velmora {

namespace Audio {
struct AudioConfig;
}

namespace EngineSupport {

// The transition type of loading data: empty for none.
std::string TransitionTypeOf(const Transition::LoadingSceneData* data);
// Covers the screen; at the end of the covering step the current engine's scenes (or, at the first
// start, the scene that is active now) are unloaded.
Host::Routine TransitionFromCurrentEngineOrScene(std::string transitionType, std::shared_ptr<IEngine> currentEngine);
// Starts the uncovering step; the callback runs at its very end. Not waited for.
void FinishTransition(const std::string& transitionType, Host::Action callback);
// Seconds: max(1, the data's minimum), or the main configuration's override when it is 0 or more.
float DetermineTransitionWaitTime(const Transition::LoadingSceneData* data, float baseSeconds);
// Loads a scene additively and waits for it.
Host::Routine LoadSceneAdditive(std::string sceneName);
// The engine's ambience and songs to load, and its music start.
void InitAudio(const Audio::AudioConfig& config);
void StartMusic(const Audio::AudioConfig& config);
// A new settings engine for a pause; null when the build has none.
std::shared_ptr<IEngine> MakeSettingsEngine();

struct Hooks {
  std::function<std::string(const Transition::LoadingSceneData*)> transitionTypeOf;
  std::function<float(const Transition::LoadingSceneData*)> loadingWaitTimeInSeconds;
  std::function<Host::Routine(std::string, std::shared_ptr<IEngine>)> transitionFromCurrentEngineOrScene;
  std::function<void(const std::string&, Host::Action)> finishTransition;
  std::function<void(const Audio::AudioConfig&)> initAudio;
  std::function<void(const Audio::AudioConfig&)> startMusic;
  std::function<std::shared_ptr<IEngine>()> makeSettingsEngine;
};
Hooks& Bindings();

}  // namespace EngineSupport

}  // namespace Velmora
