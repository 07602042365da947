#include "dialogue/DialoguePropManager.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::DialoguePropManager)

namespace Velmora::Dialogue {

void DialoguePropManager::Describe(Host::ComponentSchema<DialoguePropManager>& s) {
  s.Field("conversationPropMap", &DialoguePropManager::conversationPropMap)
      .Field("shown", &DialoguePropManager::shown)
      .Field("standbye", &DialoguePropManager::standbye)
      .Field("propCam", &DialoguePropManager::propCam);
}

void DialoguePropManager::Awake() {
  map_ = ConversationPropMap::Load(conversationPropMap);
  GrandCentralDispatch::Broadcast<DialoguePropManager, DialoguePropManager*>(this);
}

DialoguePropItemController* DialoguePropManager::GetProp(const std::string& propName) {
  if (const auto it = activeProps.find(propName); it != activeProps.end())
    if (DialoguePropItemController* prop = it->second.Get()) return prop;
  const std::string* path = map_.Find(propName);
  if (!path) return nullptr;
  // Mended: a new prop was made at the root of whatever scene was active, a loading scene perhaps,
  // and went when that scene did. It is made under the stage's standby object.
  Host::GameObject* parent = standbye.Get();
  Host::GameObject* made = Host::InstantiateTemplate(*path, parent ? &parent->transform() : &transform());
  auto* prop = made ? made->GetComponent<DialoguePropItemController>() : nullptr;
  if (!prop) {
    Host::Log::ErrorFormat("Prop template {0} of prop {1} has no DialoguePropItemController.", *path, propName);
    return nullptr;
  }
  activeProps[propName] = Host::Handle<DialoguePropItemController>(prop);
  return prop;
}

void DialoguePropManager::Place(DialoguePropItemController& prop, Host::GameObject* parent) {
  prop.transform().SetParent(parent ? &parent->transform() : &transform(), true);
  prop.transform().localPosition = {};
}

void DialoguePropManager::ShowProp(const std::string& propName) {
  DialoguePropItemController* prop = GetProp(propName);
  if (!prop) {
    Host::Log::ErrorFormat("Cannot find prop {0}", propName);
    return;
  }
  if (shownProp.Get()) HideProp();
  Place(*prop, shown.Get());
  shownProp = Host::Handle<DialoguePropItemController>(prop);
}

void DialoguePropManager::HideProp() {
  // Mended: hiding with nothing on show reached for a prop that was not there; it does nothing.
  DialoguePropItemController* prop = shownProp.Get();
  if (!prop) return;
  Place(*prop, standbye.Get());
  shownProp = {};
}

void DialoguePropManager::FadeInProp(const std::string& propName) {
  ShowProp(propName);
  // Mended: a name that cannot be found left no prop to fade; the failed show is all that happens.
  if (DialoguePropItemController* prop = shownProp.Get(); prop && GetProp(propName) == prop) prop->FadeIn();
}

void DialoguePropManager::FadeOutProp() {
  DialoguePropItemController* prop = shownProp.Get();
  if (!prop) return;  // mended: nothing on show, nothing to fade
  Host::Handle<DialoguePropManager> self(this);
  prop->FadeOut([self] {
    if (DialoguePropManager* manager = self.Get()) manager->HideProp();
  });
}

}  // namespace Velmora::Dialogue
