// One game mode: main menu, story puzzle, cutscene, extras, developer menu... Engines are plain
// objects held in shared pointers; GameManager owns the current primary engine, a primary engine
// its secondary engines.
#pragma once

#include <memory>
#include <string>

#include "host/core/Delegate.h"
#include "host/routines/Routine.h"

namespace Velmora {

namespace Transition {
class LoadingSceneData;
}

class IEngine : public std::enable_shared_from_this<IEngine> {
 public:
  // Called by a starting primary engine with itself once it has become the current engine.
  using NewCurrentEngine = Host::Delegate<void(std::shared_ptr<IEngine>)>;

  virtual ~IEngine() = default;

  // Whether the engine accepts being replaced.
  virtual bool IsAvailable() const = 0;
  // Loading screen of the engine's start transition; empty for the default one.
  virtual std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData() const = 0;
  // Primary: engine = the engine being replaced (empty at the first start). Secondary: engine = the
  // parent primary engine, and the callback is empty.
  virtual Host::Routine StartEngine(std::shared_ptr<IEngine> engine, NewCurrentEngine newCurrentEngine) = 0;
  virtual Host::Routine StopEngine() = 0;
  virtual void UnloadAllScenes() = 0;
  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
  virtual void SaveGame() = 0;
  virtual void Dispose() = 0;
  // The concrete class name ("DeveloperEngine"), as the engine-switch log prints it.
  virtual const std::string& EngineName() const = 0;
};

}  // namespace Velmora
