// The builders of the game modes' engines, one per engine type. Each mode's engine registers its
// builder from its own file (it may sit in any area); the engine factory (src/game/) asks here.
#pragma once

#include <functional>
#include <memory>

#include "framework/EngineSpecs.h"
#include "framework/IEngine.h"

namespace Velmora {

class EngineRegistry {
 public:
  using Builder = std::function<std::shared_ptr<IEngine>(const std::shared_ptr<EngineSpecs>&)>;

  // Replaces the builder of a type; an empty builder removes it.
  static void RegisterEngine(EngineType type, Builder builder);
  // The registered builder's engine for specs of its type; empty when none is registered (or the
  // builder gives none).
  static std::shared_ptr<IEngine> Build(const std::shared_ptr<EngineSpecs>& specs);
  // Whether a mode of that type can be built: screens hide or refuse the ways into modes the build lacks.
  static bool IsRegistered(EngineType type);
};

}  // namespace Velmora
