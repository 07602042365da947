// The shared confirm/cancel prompt: a panel with a text and up to two buttons, each button hiding the
// prompt and then running the action the last Show gave it (so an action may show the prompt again).
// Missing parts (label, either button) are skipped.
#pragma once

#include <optional>
#include <string>

#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class GameObject;
class Text;
class UIButton;
}  // namespace Host

namespace Velmora::Puzzle::Hints {

class GenericPromptController : public Host::Component {
 public:
  Host::Handle<Host::GameObject> visualRoot;
  Host::Handle<Host::Text> promptLabel;
  Host::Handle<Host::UIButton> confirmButton;
  Host::Handle<Host::UIButton> cancelButton;

  bool IsShown() const;

  void Show(Host::Action onConfirm) { Show(std::nullopt, std::move(onConfirm), {}); }
  void Show(const std::string& message, Host::Action onConfirm) { Show(message, std::move(onConfirm), {}); }
  // No message keeps the previous text; a button shows exactly when its action is given.
  void Show(std::optional<std::string> message, Host::Action onConfirm, Host::Action onCancel);
  void Hide();

  void Confirm();
  void Cancel();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<GenericPromptController>& s);

 private:
  Host::Action _onConfirm;
  Host::Action _onCancel;
};

}  // namespace Velmora::Puzzle::Hints
