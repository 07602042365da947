// The current game mode and the switch to the next, for every area below the game manager's folder.
// GameManager (src/game/) binds these when the game's library loads; a lower area asks here rather
// than including the game manager.
#pragma once

#include <functional>
#include <memory>

#include "framework/EngineSpecs.h"
#include "framework/IEngine.h"

namespace Velmora {

class EngineSwitcher {
 public:
  // The current primary engine; empty before the first engine has made itself current, and while
  // there is no game manager.
  static std::shared_ptr<IEngine> CurrentEngine();
  template <class T>
  static std::shared_ptr<T> GetCurrentEngine() {
    return std::dynamic_pointer_cast<T>(CurrentEngine());
  }
  // GameManager::SwitchEngines: false while the current engine is unavailable, while another switch
  // is under way, and without a game manager.
  static bool SwitchEngines(std::shared_ptr<EngineSpecs> targetEngineSpecs);

  struct Hooks {
    std::function<std::shared_ptr<IEngine>()> currentEngine;
    std::function<bool(std::shared_ptr<EngineSpecs>)> switchEngines;
  };
  static Hooks& Bindings();
};

}  // namespace Velmora
