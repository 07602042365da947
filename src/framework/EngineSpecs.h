// Start parameters of one primary engine; each mode has its own kind, which sets the engine type.
#pragma once

#include "framework/EngineType.h"

namespace Velmora {

class EngineSpecs {
 public:
  virtual ~EngineSpecs() = default;

  EngineType engineType() const { return engineType_; }

 protected:
  explicit EngineSpecs(EngineType engineType) : engineType_(engineType) {}
  void SetEngineType(EngineType engineType) { engineType_ = engineType; }

 private:
  EngineType engineType_ = EngineType::Menu;
};

}  // namespace Velmora
