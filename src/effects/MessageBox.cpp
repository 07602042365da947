/*
 * Shows messages through a single dialog that is made on the first request and reused afterwards.
 * Both DisplayDialog forms end in the one with a button label, which looks the dialog up through a
 * handle, has MakeDialog produce it when there is none, and passes the message, action and label
 * on to Show. MakeDialog prefers a copy of the template and otherwise assembles a dialog by hand.
 */
#include "effects/MessageBox.h"

#include "effects/GameSpecificMessageBox.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/UIButton.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Velmora {

GameSpecificMessageBox* MessageBox::MakeDialog() {
  Host::World& world = gameObject()->world();
  // With no canvas set, the dialog hangs under this component's own object.
  Host::Transform* parent = messageBoxCanvas ? &messageBoxCanvas->transform() : &transform();
  if (auto* original = gameSpecificMessageBox.Get()) {
    Host::GameObject* copy = world.Instantiate(original->gameObject(), parent);
    // A failed copy, or one lacking the dialog component, falls through to the plain dialog
    // instead of returning null.
    if (auto* dialog = copy ? copy->GetComponent<GameSpecificMessageBox>() : nullptr) return dialog;
  }
  Host::Log::Warning("MessageBox has no dialog template; using a plain dialog.");

  Host::GameObject* root = world.CreateObject("MessageBox", parent);
  root->AddComponent<Host::RectTransform>()->sizeDelta = {600, 300};
  Host::GameObject* message = world.CreateObject("Message", &root->transform());
  message->AddComponent<Host::RectTransform>()->sizeDelta = {560, 200};
  auto* messageText = message->AddComponent<Host::Text>();
  Host::GameObject* ok = world.CreateObject("OK", &root->transform());
  ok->AddComponent<Host::RectTransform>()->sizeDelta = {160, 60};
  auto* button = ok->AddComponent<Host::UIButton>();
  auto* okText = ok->AddComponent<Host::Text>();
  okText->text = "OK";
  // The object goes inactive before the dialog component is added, so that component does not wake
  // until its label and button handles are filled in.
  root->SetActive(false);
  auto* dialog = root->AddComponent<GameSpecificMessageBox>();
  dialog->messageLabel = Host::Handle<Host::Text>(messageText);
  dialog->okButton = Host::Handle<Host::UIButton>(button);
  dialog->okLabel = Host::Handle<Host::Text>(okText);
  // Wakes with the references in place.
  root->SetActive(true);
  root->SetActive(false);
  return dialog;
}

void MessageBox::DisplayDialog(const std::string& message, Host::Action onOk) {
  DisplayDialog(message, std::string(), std::move(onOk));
}

void MessageBox::DisplayDialog(const std::string& message, const std::string& buttonLabel, Host::Action onOk) {
  GameSpecificMessageBox* dialog = _messageBoxInst.Get();
  if (!dialog) {
    dialog = MakeDialog();
    _messageBoxInst = Host::Handle<GameSpecificMessageBox>(dialog);
  } else if (dialog->IsShown()) {
    Host::Log::Error("Attempted to trigger a dialog message box while another one is already displayed.");
  }
  dialog->Show(message, std::move(onOk), buttonLabel);
}

void MessageBox::Describe(Host::ComponentSchema<MessageBox>& s) {
  s.Field("messageBoxCanvas", &MessageBox::messageBoxCanvas);
  s.Field("gameSpecificMessageBox", &MessageBox::gameSpecificMessageBox);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::MessageBox)
