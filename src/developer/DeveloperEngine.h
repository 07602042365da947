// The developer menu's game mode: the scene "Developer Menu", into which DevController places the
// menu. Built for the menu request in developer mode, and as the engine factory's fallback.
#pragma once

#include "framework/PrimaryEngine.h"

namespace Velmora::Developer {

class DeveloperEngine : public PrimaryEngine<DeveloperEngine> {
 public:
  DeveloperEngine();

  // Cover, current, 2 s, scene, Init, finishing transition; no audio, music or secondary engines.
  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;

 protected:
  void StartGame() override;
};

}  // namespace Velmora::Developer
