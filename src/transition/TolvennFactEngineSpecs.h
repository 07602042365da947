// Start record of a fact scene: its scene (from the configuration active when the record is made),
// the awareness item it presents, the database with the facts' conversations, the record of the
// screen to return to, and the loading data.
#pragma once

#include <memory>
#include <string>

#include "framework/EngineSpecs.h"
#include "transition/LoadingSceneData.h"
#include "ui/config/TolvennAwarenessItem.h"

namespace Host {
class DialogueDatabase;
}

namespace Velmora::Transition {

class TolvennFactEngineSpecs : public EngineSpecs {
 public:
  TolvennFactEngineSpecs(UI::TolvennAwarenessItem awarenessItem, std::shared_ptr<const Host::DialogueDatabase> factsDialogueDatabase,
                         std::shared_ptr<EngineSpecs> engineSpecsToReturnTo,
                         std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData);

  std::string SceneName;
  UI::TolvennAwarenessItem AwarenessItem;
  std::shared_ptr<const Host::DialogueDatabase> FactsDialogueDatabase;  // may be empty
  std::shared_ptr<EngineSpecs> EngineSpecsToReturnTo;
  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData;  // may be empty
};

}  // namespace Velmora::Transition
