// The game's modal dialog: a message, an OK button, and the action to run once the player confirms.
// While it is up, the touch poller's object is off, so no touch reaches the board or any gesture.
#pragma once

#include <string>

#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
class UIButton;
class Text;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class GameSpecificMessageBox : public Host::Component {
 public:
  Host::Handle<Host::Text> messageLabel;
  Host::Handle<Host::UIButton> okButton;
  Host::Handle<Host::Text> okLabel;

  bool IsShown() const;
  // An empty label keeps the button's authored label.
  void Show(const std::string& message, Host::Action onOk, const std::string& buttonLabel = {});
  // Touches come back first, then the dialog hides, then the stored action runs (none: nothing).
  void OnOk();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<GameSpecificMessageBox>& s);

 private:
  Host::Action _onOk;
  std::string _authoredLabel;
  Host::Handle<Host::GameObject> _touchObject;
};

}  // namespace Velmora
