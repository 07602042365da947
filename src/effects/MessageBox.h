// The one modal message dialog of the game (a scene singleton), made from its template under
// messageBoxCanvas on first use. Without a template a plain dialog is built, so a message is never lost.
#pragma once

#include <string>

#include "effects/GameSpecificMessageBox.h"
#include "framework/SceneSingleton.h"
#include "host/core/Delegate.h"
#include "host/objects/Handle.h"

namespace Host {
class Canvas;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {


class MessageBox : public SceneSingleton<MessageBox> {
 public:
  Host::Handle<Host::Canvas> messageBoxCanvas;
  Host::Handle<GameSpecificMessageBox> gameSpecificMessageBox;

  // A second dialog while one is shown logs an error and replaces the message and the waiting action.
  void DisplayDialog(const std::string& message, Host::Action onOk);
  // The same with the OK button's label (callers elsewhere pass one).
  void DisplayDialog(const std::string& message, const std::string& buttonLabel, Host::Action onOk);

  GameSpecificMessageBox* Dialog() const { return _messageBoxInst.Get(); }

  static void Describe(Host::ComponentSchema<MessageBox>& s);

 private:
  GameSpecificMessageBox* MakeDialog();
  Host::Handle<GameSpecificMessageBox> _messageBoxInst;
};

}  // namespace Velmora
