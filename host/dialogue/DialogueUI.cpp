/*
 * Hands the player's input to the runtime's handlers; an empty handler drops it.
 */
#include "host/dialogue/DialogueUI.h"

namespace Host {

void DialogueUI::OnContinue() {
  if (continueHandler) continueHandler();
}

void DialogueUI::OnResponseSelected(int index) {
  if (responseHandler) responseHandler(index);
}

}  // namespace Host
