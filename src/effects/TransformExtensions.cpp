/*
 * Steps through the transform hierarchy by child index and keeps no state between calls. The
 * descendant walk goes down through first children and asks GetNextSiblingIndex for the way
 * sideways, so it needs just the current node and no stack. Child counts are read again as the
 * loops advance, so a callback that adds or removes children affects what is visited next.
 */
#include "effects/TransformExtensions.h"

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/ui/RectTransform.h"

namespace Velmora {

Host::RectTransform* TransformExtensions::rectTransform(Host::Transform& transform) {
  return transform.gameObject()->GetComponent<Host::RectTransform>();
}

void TransformExtensions::ForeachChild(Host::Transform& transform, const std::function<void(Host::Transform&)>& action) {
  for (int i = 0; i < transform.childCount(); ++i) action(*transform.GetChild(i));
}

int TransformExtensions::GetNextSiblingIndex(const Host::Transform& transform) {
  int count = 0;
  if (const Host::Transform* parent = transform.parent()) {
    count = parent->childCount();
  } else {
    const Host::GameObject* object = transform.gameObject();
    // A root has no parent to count its siblings, so the scene's root list stands in; with no
    // scene found the count is 0 and the result is -1.
    const auto* scene = object->world().FindScene(object->sceneHandle());
    count = scene ? static_cast<int>(scene->roots.size()) : 0;
  }
  const int next = transform.GetSiblingIndex() + 1;
  // With three siblings, index 1 gives 2, while index 2 gives 3, which is out of range, so -1.
  return next < count ? next : -1;
}

void TransformExtensions::ForeachDescendant(Host::Transform& transform,
                                            const std::function<void(Host::Transform&)>& action) {
  Host::Transform* node = transform.childCount() > 0 ? transform.GetChild(0) : nullptr;
  while (node) {
    // The node is used again after the action, so the action must not destroy it; children it adds
    // to the node are still walked.
    action(*node);
    if (node->childCount() > 0) {
      node = node->GetChild(0);
      continue;
    }
    // Climb until a next sibling turns up or the walk is back at the start.
    Host::Transform* next = nullptr;
    // Testing for the start before looking sideways keeps the walk from leaking into the start's
    // own siblings.
    while (!next && node != &transform) {
      const int index = GetNextSiblingIndex(*node);
      // A next sibling's index is at least 1, so the test separates it from -1.
      if (index > 0)
        next = node->parent()->GetChild(index);
      else
        node = node->parent();
    }
    node = next;
  }
}

Host::Transform* TransformExtensions::FindChild(Host::Transform& transform,
                                                const std::function<bool(Host::Transform&)>& predicate) {
  for (int i = 0; i < transform.childCount(); ++i)
    if (predicate(*transform.GetChild(i))) return transform.GetChild(i);
  return nullptr;
}

}  // namespace Velmora
