// Base of an engine started and stopped by a primary engine (dialogue staging, board, settings).
#pragma once

#include <memory>

#include "framework/Engine.h"

namespace Velmora {

template <class T>
class SecondaryEngine : public Engine<T> {
 protected:
  SecondaryEngine() = default;

  // Records the default scene when it has loaded; other scenes are ignored.
  virtual void SceneLoaded(Host::Scene scene, Host::LoadSceneMode /*mode*/) {
    if (scene.name() == this->defaultScene) this->loadedScenes.push_back(scene);
  }

  // The primary engine that started it; weak, since the primary engine owns this one.
  std::weak_ptr<IEngine> parentEngine;
};

}  // namespace Velmora
