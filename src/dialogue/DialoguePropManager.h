// Shows one dialogue prop at a time (an illustration on the stage), made on first use from the
// name-to-template map and kept for the scene's life: on show it hangs under `shown`, otherwise
// under `standbye`. Announces itself once with Broadcast<DialoguePropManager, DialoguePropManager*>
// when it wakes.
#pragma once

#include <map>
#include <string>

#include "dialogue/ActorPuppetMap.h"
#include "dialogue/DialoguePropItemController.h"
#include "host/objects/Component.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class DialoguePropManager : public Host::Component {
 public:
  std::string conversationPropMap;  // resource path of the ConversationPropMap
  Host::Handle<Host::GameObject> shown;
  Host::Handle<Host::GameObject> standbye;
  Host::Handle<Host::Camera> propCam;  // the prop layer's camera; nothing reads it

  static void Describe(Host::ComponentSchema<DialoguePropManager>& s);

  void ShowProp(const std::string& propName);
  void HideProp();
  void FadeInProp(const std::string& propName);
  void FadeOutProp();
  DialoguePropItemController* GetProp(const std::string& propName);
  DialoguePropItemController* ShownProp() const { return shownProp.Get(); }

  void Awake() override;

 private:
  void Place(DialoguePropItemController& prop, Host::GameObject* parent);

  ConversationPropMap map_;
  std::map<std::string, Host::Handle<DialoguePropItemController>, std::less<>> activeProps;
  Host::Handle<DialoguePropItemController> shownProp;
};

}  // namespace Velmora::Dialogue
