#include "framework/EngineSwitcher.h"

#include "host/core/Log.h"

namespace Velmora {

EngineSwitcher::Hooks& EngineSwitcher::Bindings() {
  // Filled in by a static initialiser of the game's library, so never reset between tests.
  static Hooks hooks;
  return hooks;
}

std::shared_ptr<IEngine> EngineSwitcher::CurrentEngine() {
  return Bindings().currentEngine ? Bindings().currentEngine() : nullptr;
}

bool EngineSwitcher::SwitchEngines(std::shared_ptr<EngineSpecs> targetEngineSpecs) {
  if (!Bindings().switchEngines) {
    Host::Log::Error("There is no GameManager to switch engines; the switch is dropped.");
    return false;
  }
  return Bindings().switchEngines(std::move(targetEngineSpecs));
}

}  // namespace Velmora
