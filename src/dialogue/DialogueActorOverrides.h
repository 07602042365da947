// On a character's object (or one of its children): the controls that lines spoken by this
// character, and the answers given to it, use instead of the dialogue UI's own. Any field may stay
// empty; the UI's own control stands in for it. Read only by UIs whose findActorOverrides is on.
#pragma once

#include "dialogue/ResponseMenuControls.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class DialogueActorOverrides : public Host::Component {
 public:
  Host::Handle<Host::Text> subtitleLine;           // the character's lines
  Host::Handle<Host::UIButton> continueButton;     // focused while the character's line shows
  Host::Handle<Host::Text> subtitleReminder;       // the line being answered, above the answers
  Host::Handle<ResponseMenuControls> responseMenu;  // used when it has a panel

  static void Describe(Host::ComponentSchema<DialogueActorOverrides>& s);

  bool HasResponseMenuPanel() const { return responseMenu.Get() && responseMenu->HasPanel(); }
};

}  // namespace Velmora::Dialogue
