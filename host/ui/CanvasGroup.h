// Alpha and input switches for an element and everything below it.
#pragma once

#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups from `component`'s object up to the canvas.
  static float EffectiveAlpha(const Component& component);
  // False when any enabled group above says no.
  static bool IsInteractable(const Component& component);
  static bool BlocksRaycasts(const Component& component);

  static void Describe(ComponentSchema<CanvasGroup>& s);
};

}  // namespace Host
