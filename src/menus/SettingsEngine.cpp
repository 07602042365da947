/*
 * Supplies the engine whose start shows the settings panel and whose stop hides it. Its factory is
 * handed to EngineSupport during static initialisation, and both routines look the panel up on the
 * bus anew.
 */
#include "menus/SettingsEngine.h"

#include "framework/EngineSupport.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "menus/SettingsMenuController.h"

namespace Velmora::UI {

namespace {
// The puzzle engine sits below this folder; its pause makes the settings engine through this.
[[maybe_unused]] const bool settingsEngineBound = [] {
  EngineSupport::Bindings().makeSettingsEngine = [] { return std::static_pointer_cast<IEngine>(std::make_shared<SettingsEngine>()); };
  return true;
}();
}  // namespace

// Checking the registration first turns a scene without a panel into a null result.
SettingsMenuController* SettingsEngine::Panel() {
  using Bus = GrandCentralDispatch;
  return Bus::IsRequestRegistered<SettingsMenuController, SettingsMenuController*>()
             ? Bus::Request<SettingsMenuController, SettingsMenuController*>()
             : nullptr;
}

Host::Routine SettingsEngine::StartEngine(std::shared_ptr<IEngine> parent, NewCurrentEngine) {
  // The routine's frame holds this pointer, so the engine outlives a suspension even if its other
  // owners let go.
  auto self = shared_from_this();
  parentEngine = parent;
  if (auto* panel = Panel()) {
    co_yield panel->Show();
  } else {
    Host::Log::Error("No settings menu in the loaded scenes; the pause shows nothing.");
  }
}

Host::Routine SettingsEngine::StopEngine() {
  auto self = shared_from_this();
  if (auto* panel = Panel()) co_yield panel->Hide();
}

}  // namespace Velmora::UI
