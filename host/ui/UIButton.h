// An interface button (not the world sprite button of the game): raises onClick when pressed while interactable (and its groups allow it).
// The touch layer (or a test) calls Press when a pointer completes a click on it.
#pragma once

#include "host/core/Event.h"
#include "host/objects/Component.h"
#include "host/scenes/SceneEvent.h"

namespace Host {

template <class T>
class ComponentSchema;

class UIButton : public Component {
 public:
  bool interactable = true;
  SceneEvent onClick;  // listeners bound in scene data or added in code

  bool IsInteractable() const;
  // Returns whether the click was raised.
  bool Press();

  static void Describe(ComponentSchema<UIButton>& s);
};

}  // namespace Host
