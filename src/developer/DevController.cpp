/*
 * Listens for the developer engine's state broadcasts from Awake to OnDestroy and answers Init by
 * instantiating the menu under its own transform. ReturnToMenu goes the other way, switching
 * engines with newly made menu specs.
 */
#include "developer/DevController.h"

#include "developer/DeveloperEngine.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/MenuEngineSpecs.h"
#include "host/scenes/SceneLoader.h"

HOST_REGISTER_COMPONENT(Velmora::Developer::DevController)

namespace Velmora::Developer {

void DevController::Awake() {
  GrandCentralDispatch::RegisterBroadcastListener<DeveloperEngine, GameState>({this, &DevController::OnDeveloperEngine});
  listening_ = true;
}

void DevController::OnDestroy() {
  // The flag is set only in Awake, so an object that never woke does not deregister a listener it
  // never added.
  if (listening_)
    GrandCentralDispatch::DeregisterBroadcastListener<DeveloperEngine, GameState>({this, &DevController::OnDeveloperEngine});
  listening_ = false;
}

void DevController::OnDeveloperEngine(GameState state) {
  if (state != GameState::Init) return;
  Host::InstantiateTemplate(MenuResourcePath, &transform());
}

void DevController::ReturnToMenu() { EngineSwitcher::SwitchEngines(std::make_shared<MenuEngineSpecs>(nullptr)); }

}  // namespace Velmora::Developer
