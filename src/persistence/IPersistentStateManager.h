// The start and stop of the save pipeline, as the game's start-up sees it.
#pragma once

#include "framework/GameServiceId.h"
#include "host/core/Delegate.h"

namespace Velmora {

class IPersistentStateManager {
 public:
  // Called with the outcome and the id as requested (SysDefault stays SysDefault).
  using InitializationFinished = Host::Delegate<void(bool success, GameServiceId requested)>;

  virtual ~IPersistentStateManager() = default;
  virtual void Initialize(GameServiceId gameServiceId, InitializationFinished onInitializationFinished) = 0;
  virtual void Deinitialize() = 0;
};

}  // namespace Velmora
