/*
 * Hands one handler to the back-key manager through bus commands, and the registered_ flag pairs
 * each registration with one removal.
 */
#include "menus/BackHandlerRegistration.h"

#include "effects/EffectsKeys.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::UI {

void BackHandlerRegistration::Register() {
  // Removing the old entry first keeps the handler from being listed twice.
  if (registered_) Deregister();
  if (!GrandCentralDispatch::IsCommandRegistered<IRegisterBackHandler, IBackButtonHandler*>()) return;
  GrandCentralDispatch::Command<IRegisterBackHandler, IBackButtonHandler*>(handler_);
  registered_ = true;
}

void BackHandlerRegistration::Deregister() {
  if (!registered_) return;
  // Cleared even when no manager answers, so a repeated call does nothing.
  registered_ = false;
  if (GrandCentralDispatch::IsCommandRegistered<IDeregisterBackHandler, IBackButtonHandler*>())
    GrandCentralDispatch::Command<IDeregisterBackHandler, IBackButtonHandler*>(handler_);
}

}  // namespace Velmora::UI
