/*
 * Decides whether a point is clipped away by climbing from an element through its parents and
 * testing each active mask's rectangle.
 */
#include "host/ui/RectMask2D.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Host {

void RectMask2D::Describe(ComponentSchema<RectMask2D>&) {}

bool RectMask2D::IsPointVisible(const Transform& element, Vector2 screenPoint, const Canvas& canvas) {
  for (const Transform* t = &element; t; t = t->parent()) {
    const auto* mask = t->gameObject()->GetComponent<RectMask2D>();
    // A disabled mask does not clip, but the climb goes on, since masks further up still count. A
    // mask on an object without a RectTransform hides nothing either.
    if (!mask || !mask->isActiveAndEnabled()) continue;
    const auto* rect = t->gameObject()->GetComponent<RectTransform>();
    if (rect && !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, canvas.ConversionCamera()))
      return false;
  }
  return true;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::RectMask2D)
