// Base of an engine that owns the screen: the transition out of the previous engine, its default
// scene, its secondary engines, its audio and music, the minimum loading time and the stop routine.
#pragma once

#include <memory>
#include <vector>

#include "framework/Engine.h"
#include "framework/EngineSupport.h"
#include "framework/WaitTimer.h"
#include "host/loop/World.h"

namespace Velmora {

template <class T>
class PrimaryEngine : public Engine<T> {
 public:
  static constexpr float LoadingWaitTimeInSec = 1.0f;
  static constexpr float SongFadeTimeInSeconds = 1.0f;

  ~PrimaryEngine() override { UnsubscribeSceneLoaded(); }

  // Each secondary engine stops completely, in order; then unavailable, the Stop broadcast, one frame.
  Host::Routine StopEngine() override;
  // The secondary engines' scenes first, then this engine's own.
  void UnloadAllScenes() override;

 protected:
  PrimaryEngine() = default;

  virtual Host::Routine TransitionFromCurrentEngineOrScene(std::shared_ptr<IEngine> currentEngine) {
    return EngineSupport::TransitionFromCurrentEngineOrScene(EngineSupport::TransitionTypeOf(this->LoadingSceneData().get()),
                                                             std::move(currentEngine));
  }
  virtual Host::Routine LoadDefaultScene();
  virtual void SceneLoaded(Host::Scene scene, Host::LoadSceneMode mode);
  virtual void InitAudio() {
    if (this->audioConfig) EngineSupport::InitAudio(*this->audioConfig);
  }
  virtual void StartMusic() {
    if (this->audioConfig) EngineSupport::StartMusic(*this->audioConfig);
  }
  // Starts the secondary engines of the standard sequence, each waited for; none by default.
  virtual Host::Routine StartSecondaryEngines() { co_return; }

  // Creates, records and starts a secondary engine when the field holds none; an empty routine
  // otherwise (a caller that waits on it waits one frame).
  template <class S>
  Host::Routine CreateAndStartSecondaryEngineIfNull(std::shared_ptr<S>& field);
  float DetermineTransitionWaitTime() const {
    return EngineSupport::DetermineTransitionWaitTime(this->LoadingSceneData().get(), LoadingWaitTimeInSec);
  }
  // The start every primary engine follows unless its mode says otherwise: audio, unavailable,
  // cover, timer, current, secondary engines, scene, Init, wait, music, finishing transition.
  Host::Routine StandardStart(std::shared_ptr<IEngine> previous, IEngine::NewCurrentEngine newCurrentEngine);

  std::vector<std::shared_ptr<IEngine>> loadedEngines;

 private:
  void UnsubscribeSceneLoaded();

  Host::World* subscribedWorld_ = nullptr;
};

template <class T>
Host::Routine PrimaryEngine<T>::StopEngine() {
  auto self = this->shared_from_this();  // the routine may outlive every other owner
  const auto engines = loadedEngines;
  for (const auto& engine : engines) co_yield engine->StopEngine();
  this->SetAvailable(false);
  this->StopGame();
  co_yield nullptr;
}

template <class T>
void PrimaryEngine<T>::UnloadAllScenes() {
  for (const auto& engine : loadedEngines) engine->UnloadAllScenes();
  Engine<T>::UnloadAllScenes();
}

template <class T>
Host::Routine PrimaryEngine<T>::LoadDefaultScene() {
  auto self = this->shared_from_this();
  if (auto* world = Host::World::TryCurrent(); world && !subscribedWorld_) {
    subscribedWorld_ = world;
    world->sceneLoaded.AddListener({this, &PrimaryEngine::SceneLoaded});
  }
  co_yield EngineSupport::LoadSceneAdditive(this->defaultScene);
}

template <class T>
void PrimaryEngine<T>::SceneLoaded(Host::Scene scene, Host::LoadSceneMode /*mode*/) {
  if (scene.name() != this->defaultScene) return;
  UnsubscribeSceneLoaded();
  this->loadedScenes.push_back(scene);
}

template <class T>
void PrimaryEngine<T>::UnsubscribeSceneLoaded() {
  if (subscribedWorld_ && subscribedWorld_ == Host::World::TryCurrent())
    subscribedWorld_->sceneLoaded.RemoveListener({this, &PrimaryEngine::SceneLoaded});
  subscribedWorld_ = nullptr;
}

template <class T>
template <class S>
Host::Routine PrimaryEngine<T>::CreateAndStartSecondaryEngineIfNull(std::shared_ptr<S>& field) {
  if (field) return {};
  field = std::make_shared<S>();
  loadedEngines.push_back(field);
  return field->StartEngine(this->shared_from_this(), {});
}

template <class T>
Host::Routine PrimaryEngine<T>::StandardStart(std::shared_ptr<IEngine> previous,
                                              IEngine::NewCurrentEngine newCurrentEngine) {
  auto self = this->shared_from_this();
  InitAudio();
  this->SetAvailable(false);
  co_yield TransitionFromCurrentEngineOrScene(std::move(previous));
  WaitTimer timer(DetermineTransitionWaitTime());
  timer.Start();
  if (newCurrentEngine) newCurrentEngine(self);
  co_yield StartSecondaryEngines();
  if (!this->defaultScene.empty()) co_yield LoadDefaultScene();
  this->InitGame();
  co_yield timer.WaitForEnd();
  StartMusic();
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(this->LoadingSceneData().get()),
                                  Host::Action([weak = std::weak_ptr<IEngine>(self), this] {
                                    if (weak.lock()) this->StartGame();
                                  }));
}

}  // namespace Velmora
