// Start record of the cutscene engine.
#pragma once

#include <memory>
#include <string>

#include "framework/Cutscene.h"
#include "framework/EngineSpecs.h"

namespace Velmora::Transition {

class CutsceneEngineSpecs : public EngineSpecs {
 public:
  explicit CutsceneEngineSpecs(std::shared_ptr<const ::Velmora::Cutscene::Cutscene> cutscene)
      : EngineSpecs(EngineType::Cutscene), Cutscene(std::move(cutscene)) {}

  // The member is itself called Cutscene, which hides the namespace of that name inside the class,
  // hence the type spelled out from the global scope.
  std::shared_ptr<const ::Velmora::Cutscene::Cutscene> Cutscene;
  const std::string SceneName = "Cutscene - Common";
};

}  // namespace Velmora::Transition
