// Base of every engine, parameterised by the concrete engine class so that each broadcasts its life
// cycle under its own key: Broadcast<ThatEngine, GameState>.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/IEngine.h"
#include "host/core/TypeName.h"
#include "host/loop/World.h"

namespace Velmora {

namespace Audio {
struct AudioConfig;
}

template <class T>
class Engine : public IEngine {
 public:
  bool IsAvailable() const override { return isAvailable_; }
  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData() const override { return loadingSceneData_; }
  const std::string& EngineName() const override;

  // Starts the unload of every recorded scene without waiting, forgets them, and is available again.
  void UnloadAllScenes() override;
  void PauseGame() override { Broadcast(GameState::Pause); }
  void ResumeGame() override { Broadcast(GameState::Resume); }
  void SaveGame() override { Broadcast(GameState::Save); }
  // Engines hold nothing that needs releasing.
  void Dispose() override {}

 protected:
  Engine() = default;

  virtual void InitGame() { Broadcast(GameState::Init); }
  // The finishing transition's callback; concrete engines call the base, then become available.
  virtual void StartGame() { Broadcast(GameState::Start); }
  virtual void StopGame() { Broadcast(GameState::Stop); }
  virtual void Reset() { Broadcast(GameState::Reset); }

  void SetAvailable(bool available) { isAvailable_ = available; }
  void SetLoadingSceneData(std::shared_ptr<const Transition::LoadingSceneData> data) {
    loadingSceneData_ = std::move(data);
  }
  static void Broadcast(GameState state) { GrandCentralDispatch::Broadcast<T, GameState>(state); }

  std::string defaultScene;
  std::vector<Host::Scene> loadedScenes;
  // Empty: no audio set-up and no music.
  std::shared_ptr<const Audio::AudioConfig> audioConfig;

 private:
  bool isAvailable_ = true;
  std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData_;
};

template <class T>
const std::string& Engine<T>::EngineName() const {
  static const std::string name = [] {
    const std::string& full = Host::TypeName<T>();
    const auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
  }();
  return name;
}

template <class T>
void Engine<T>::UnloadAllScenes() {
  if (!loadedScenes.empty()) {
    if (auto* world = Host::World::TryCurrent())
      for (const auto& scene : loadedScenes)
        if (scene.isLoaded()) world->UnloadSceneAsync(scene);
    loadedScenes.clear();
  }
  isAvailable_ = true;
}

}  // namespace Velmora
