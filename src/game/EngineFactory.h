// Turns engine specs into a new engine, not yet started. Never gives nothing: when it has no engine
// for the specs it logs why and builds the developer menu's engine.
//
// Each mode's engine registers its builder for its engine type (EngineRegistry); a type whose engine
// has not registered is reported like an unknown one.
#pragma once

#include <memory>

#include "framework/EngineSpecs.h"
#include "framework/IEngine.h"

namespace Velmora {

class MenuEngineSpecs;

class EngineFactory {
 public:
  static constexpr const char* PuzzleResourcesPath = "Story/Puzzles/";

  static std::shared_ptr<IEngine> GetEngine(std::shared_ptr<EngineSpecs> specs, bool developerMode);

 private:
  static std::shared_ptr<IEngine> GetDeveloperEngine();
  static std::shared_ptr<IEngine> GetEngineOf(std::shared_ptr<EngineSpecs> specs);
  // The menu request resolved: first slot made ready and active, then the main menu or the
  // configured direct-load puzzle.
  static std::shared_ptr<EngineSpecs> ResolveMenu(const MenuEngineSpecs& menu);
};

}  // namespace Velmora
