#include "host/ui/CanvasGroup.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

namespace {
template <class F>
void ForEachGroup(const Component& component, F&& f) {
  for (const Transform* t = &component.transform(); t; t = t->parent()) {
    for (auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      f(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Component& component) {
  float alpha = 1;
  ForEachGroup(component, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::IsInteractable(const Component& component) {
  bool yes = true;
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
