// Alpha and input switches for an element and everything below it.
#pragma once

#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;
class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups from `component`'s object up to the canvas.
  static float EffectiveAlpha(const Component& component);
  // EffectiveAlpha of `object`'s components from that of its parent's: a walk down a hierarchy
  // works each object's out once instead of walking up from every element.
  static float AlphaBelow(const GameObject& object, float parentAlpha);
  // False when any enabled group above says no.
  static bool IsInteractable(const Component& component);
  static bool BlocksRaycasts(const Component& component);

  static void Describe(ComponentSchema<CanvasGroup>& s);
};

}  // namespace Host
