/*
 * Opens and closes a dialog by switching its own object on and off, with Hide running the callback
 * given to Show.
 */
#include "hints/PieceIrrelevantDialogController.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle::Hints {

void PieceIrrelevantDialogController::Show(Host::Action onCloseCallback) {
  onClose = std::move(onCloseCallback);
  gameObject()->SetActive(true);
}

// Hiding comes first, so a callback that calls Show again leaves the dialog open; running a copy
// lets it replace onClose meanwhile.
void PieceIrrelevantDialogController::Hide() {
  gameObject()->SetActive(false);
  const Host::Action action = onClose;
  if (!action.IsEmpty()) action();
}

void PieceIrrelevantDialogController::Describe(Host::ComponentSchema<PieceIrrelevantDialogController>& s) {
  // The cast picks the overload without arguments, as the bare name would be ambiguous.
  s.Method("Show", static_cast<void (PieceIrrelevantDialogController::*)()>(&PieceIrrelevantDialogController::Show));
  s.Method("Hide", &PieceIrrelevantDialogController::Hide);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::PieceIrrelevantDialogController)
