/*
 * Lets the back key do what a press of the settings button does, pausing the current engine.
 */
#include "menus/PauseGameOnBackPress.h"

#include "framework/EngineSwitcher.h"
#include "host/scenes/ComponentRegistry.h"
#include "menus/OpenSettingsMenuButton.h"

namespace Velmora::UI {

void PauseGameOnBackPress::HandleBackAction() {
  const auto* button = settingsButton.Get();
  // An empty handle counts as a button that cannot be pressed, so the key then does nothing.
  if (!button || !button->IsInteractable()) return;
  if (auto engine = EngineSwitcher::CurrentEngine()) engine->PauseGame();
}

void PauseGameOnBackPress::Describe(Host::ComponentSchema<PauseGameOnBackPress>& s) {
  s.Field("settingsButton", &PauseGameOnBackPress::settingsButton);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PauseGameOnBackPress)
