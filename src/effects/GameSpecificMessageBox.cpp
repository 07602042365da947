/*
 * Runs one dialog at a time: Show turns touch polling off, stores the action and fills in the
 * texts, and the button's click reaches OnOk, which undoes this and runs the action. The authored
 * button text is captured on waking, so that each Show can fall back to it.
 */
#include "effects/GameSpecificMessageBox.h"

#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "effects/MessageBox.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/TouchManager.h"

namespace Velmora {

bool GameSpecificMessageBox::IsShown() const { return gameObject()->activeSelf(); }

void GameSpecificMessageBox::Awake() {
  // Read before Show can overwrite it; a later Show with a custom label would otherwise lose the
  // authored text.
  if (auto* label = okLabel.Get()) _authoredLabel = label->text;
  if (auto* button = okButton.Get()) button->onClick.AddListener({this, &GameSpecificMessageBox::OnOk});
}

void GameSpecificMessageBox::OnDestroy() {
  if (auto* button = okButton.Get()) button->onClick.RemoveListener({this, &GameSpecificMessageBox::OnOk});
}

void GameSpecificMessageBox::Show(const std::string& message, Host::Action onOk, const std::string& buttonLabel) {
  // The poller that exists; showing a dialog never makes one.
  if (!_touchObject && !Input::TouchManager::IsNull())
    _touchObject = Host::Handle<Host::GameObject>(Input::TouchManager::GetTouchManager()->gameObject());
  if (auto* touchObject = _touchObject.Get()) touchObject->SetActive(false);
  _onOk = std::move(onOk);
  // Shown first: a dialog made from an inactive template wakes here and reads its authored label.
  gameObject()->SetActive(true);
  if (auto* label = messageLabel.Get()) label->text = message;
  if (auto* label = okLabel.Get()) label->text = buttonLabel.empty() ? _authoredLabel : buttonLabel;
}

void GameSpecificMessageBox::OnOk() {
  if (auto* touchObject = _touchObject.Get()) touchObject->SetActive(true);
  gameObject()->SetActive(false);
  // Moved to a local and cleared before the call, so an action that calls Show again stores its
  // own follow-up without it being wiped here.
  Host::Action action = std::move(_onOk);
  _onOk = {};
  if (action) action();
}

void GameSpecificMessageBox::Describe(Host::ComponentSchema<GameSpecificMessageBox>& s) {
  s.Field("messageLabel", &GameSpecificMessageBox::messageLabel);
  s.Field("okButton", &GameSpecificMessageBox::okButton);
  s.Field("okLabel", &GameSpecificMessageBox::okLabel);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::GameSpecificMessageBox)
