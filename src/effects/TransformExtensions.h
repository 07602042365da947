// Small operations over a transform's children and descendants.
#pragma once

#include <functional>

namespace Host {
class Transform;
class RectTransform;
}  // namespace Host

namespace Velmora {

class TransformExtensions {
 public:
  // The layout rectangle on the transform's object, or none for an ordinary transform.
  static Host::RectTransform* rectTransform(Host::Transform& transform);
  // Direct children in index order; the child count is read again before each call.
  static void ForeachChild(Host::Transform& transform, const std::function<void(Host::Transform&)>& action);
  // Every descendant (not the transform itself), depth first, parents before children, without recursion.
  static void ForeachDescendant(Host::Transform& transform, const std::function<void(Host::Transform&)>& action);
  // Sibling index + 1 when there is a next sibling, else -1. A root's siblings are its scene's roots.
  static int GetNextSiblingIndex(const Host::Transform& transform);
  static Host::Transform* FindChild(Host::Transform& transform, const std::function<bool(Host::Transform&)>& predicate);
};

}  // namespace Velmora
