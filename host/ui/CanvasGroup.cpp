/*
 * Combines the CanvasGroups on an object and its ancestors into one alpha or one yes or no.
 * ForEachGroup walks upwards for a single component, while AlphaBelow takes one step of a downward
 * walk. Both must skip the same groups and stop at the same place, or the two alphas would differ.
 */
#include "host/ui/CanvasGroup.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

namespace {
// The enabled groups from the component's object up, in component order on each object. Most
// objects have none: the kept answer of GetComponent says so without a walk over their components.
template <class F>
void ForEachGroup(const Component& component, F&& f) {
  for (const Transform* t = &component.transform(); t; t = t->parent()) {
    const GameObject& object = *t->gameObject();
    if (!object.GetComponent<CanvasGroup>()) continue;
    for (const auto& c : object.components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || group->IsDestroyed() || !group->enabled()) continue;
      f(*group);
      // Tested after f, so the ignoring group itself still counts. It ends the whole walk,
      // including later groups on the same object.
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Component& component) {
  float alpha = 1;
  // Groups of 0.5 on the element and 0.8 on its parent give 0.4; with no groups the result is 1.
  ForEachGroup(component, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

float CanvasGroup::AlphaBelow(const GameObject& object, float parentAlpha) {
  if (!object.GetComponent<CanvasGroup>()) return parentAlpha;
  float alpha = 1;
  for (const auto& c : object.components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || group->IsDestroyed() || !group->enabled()) continue;
    alpha *= group->alpha;
    // Returns without parentAlpha, which cuts off everything above, as the early return in
    // ForEachGroup does.
    if (group->ignoreParentGroups) return alpha;
  }
  return alpha * parentAlpha;
}

bool CanvasGroup::IsInteractable(const Component& component) {
  bool yes = true;
  // One group that says no decides it; a group further up cannot switch input back on.
  ForEachGroup(component, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycasts(const Component& component) {
  bool yes = true;
  ForEachGroup(component, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
  return yes;
}

void CanvasGroup::Describe(ComponentSchema<CanvasGroup>& s) {
  s.Field("alpha", &CanvasGroup::alpha);
  s.Field("interactable", &CanvasGroup::interactable);
  s.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  s.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CanvasGroup)
