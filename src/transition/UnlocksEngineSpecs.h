// Start record of the extras screen: its scene (from the configuration active when the record is
// made), loading data and the tab it opens on.
#pragma once

#include <memory>
#include <string>

#include "framework/EngineSpecs.h"
#include "transition/LoadingSceneData.h"
#include "ui/config/ConfigEnums.h"

namespace Velmora::Transition {

class UnlocksEngineSpecs : public EngineSpecs {
 public:
  UnlocksEngineSpecs(std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData, UI::UnlockType initialTab);

  std::string SceneName;
  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData;  // may be empty
  UI::UnlockType InitialTab;
};

}  // namespace Velmora::Transition
