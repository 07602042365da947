// The interface event system's settings that game code may change: the pixel distance a pointer
// must travel before the interface itself (scroll lists, sliders) treats it as a drag, and the
// interface object that has keyboard or controller focus (the selection).
#pragma once

#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class EventSystem : public Component {
 public:
  int pixelDragThreshold = 10;

  static void Describe(ComponentSchema<EventSystem>& s) {
    s.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
  }

  // The first live event system in the loaded scenes, or none.
  static EventSystem* current();

  // None once the selected object is destroyed.
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = Handle<GameObject>(object); }

 private:
  Handle<GameObject> selected_;
};

}  // namespace Host
