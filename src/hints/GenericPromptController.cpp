#include "hints/GenericPromptController.h"

#include <utility>

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Velmora::Puzzle::Hints {

bool GenericPromptController::IsShown() const {
  const auto* root = visualRoot.Get();
  return root && root->activeSelf();
}

void GenericPromptController::Show(std::optional<std::string> message, Host::Action onConfirm, Host::Action onCancel) {
  if (auto* root = visualRoot.Get()) root->SetActive(true);
  _onConfirm = std::move(onConfirm);
  _onCancel = std::move(onCancel);
  if (message)
    if (auto* label = promptLabel.Get()) label->text = *message;
  if (auto* button = confirmButton.Get()) button->gameObject()->SetActive(!_onConfirm.IsEmpty());
  if (auto* button = cancelButton.Get()) button->gameObject()->SetActive(!_onCancel.IsEmpty());
}

void GenericPromptController::Hide() {
  if (auto* root = visualRoot.Get()) root->SetActive(false);
}

// Mended: the answers stayed set after firing, so a second confirm in the same frame (two taps before
// the prompt had gone) bought twice. An answer is taken, both are dropped, and only then is it run,
// since the action may show the prompt again with new ones.
void GenericPromptController::Confirm() {
  Hide();
  const Host::Action action = std::exchange(_onConfirm, {});
  _onCancel = {};
  if (!action.IsEmpty()) action();
}

void GenericPromptController::Cancel() {
  Hide();
  const Host::Action action = std::exchange(_onCancel, {});
  _onConfirm = {};
  if (!action.IsEmpty()) action();
}

void GenericPromptController::Awake() {
  if (auto* button = confirmButton.Get()) button->onClick.AddListener({this, &GenericPromptController::Confirm});
  if (auto* button = cancelButton.Get()) button->onClick.AddListener({this, &GenericPromptController::Cancel});
}

void GenericPromptController::OnDestroy() {
  if (auto* button = confirmButton.Get()) button->onClick.RemoveListener({this, &GenericPromptController::Confirm});
  if (auto* button = cancelButton.Get()) button->onClick.RemoveListener({this, &GenericPromptController::Cancel});
}

void GenericPromptController::Describe(Host::ComponentSchema<GenericPromptController>& s) {
  s.Field("visualRoot", &GenericPromptController::visualRoot);
  s.Field("promptLabel", &GenericPromptController::promptLabel);
  s.Field("confirmButton", &GenericPromptController::confirmButton);
  s.Field("cancelButton", &GenericPromptController::cancelButton);
  s.Method("Hide", &GenericPromptController::Hide);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::GenericPromptController)
