#include "game/GameManagerReloader.h"

#include <memory>

#include "effects/MessageBox.h"
#include "framework/MenuEngineSpecs.h"
#include "game/GameManager.h"
#include "host/core/Log.h"

namespace Velmora {

void GameManagerReloader::DisplayDialog(const std::string& message, const std::string& buttonLabel,
                                        Host::Action onOk) {
  auto* box = MessageBox::Instance();
  if (!box) {
    // Without a dialog the player could never confirm; the pipeline keeps refusing saves meanwhile.
    Host::Log::ErrorFormat("No message box to show: {0}", message);
    return;
  }
  box->DisplayDialog(message, buttonLabel, std::move(onOk));
}

void GameManagerReloader::SwitchToMainMenu() {
  GameManager::SwitchEngines(std::make_shared<MenuEngineSpecs>(nullptr));
}

}  // namespace Velmora
