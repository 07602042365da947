// Decides between the copy cached on the device and the copy held by the service.
#pragma once

#include <functional>
#include <memory>

#include "persistence/GameSave.h"
#include "persistence/GameSaveResolution.h"

namespace Velmora {

class IGameSaveResolver {
 public:
  virtual ~IGameSaveResolver() = default;
  // Calls onResolved exactly once, before it returns.
  virtual void Resolve(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> serverSave,
                       const std::function<void(const GameSaveResolution&)>& onResolved) = 0;
};

}  // namespace Velmora
