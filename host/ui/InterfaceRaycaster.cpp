/*
 * Finds the topmost graphic under a screen point by walking the canvas units from the front one
 * back and keeping the last hit inside a unit. The other queries are built on that search and
 * differ in how they treat the overlay and the owner. Nothing is cached, so each query collects
 * and walks the units afresh.
 */
#include "host/ui/InterfaceRaycaster.h"

#include <vector>

#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasOrder.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Host {

namespace {

bool Hits(const Graphic& g, const Canvas& canvas, Vector2 screenPoint) {
  if (!g.raycastTarget || !g.enabled()) return false;
  // The group, rectangle and mask tests all have to pass; a graphic scrolled out of a masked list
  // fails the last one even though its own rectangle holds the point.
  if (!CanvasGroup::BlocksRaycasts(g)) return false;
  RectTransform* rect = g.rectTransform();
  if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, canvas.ConversionCamera())) return false;
  return RectMask2D::IsPointVisible(g.transform(), screenPoint, canvas);
}

// The last graphic drawn in this unit's walk that holds the point: the walk is the draw list's (a
// parent before its children, siblings in order, nested units left out).
void TopIn(const Canvas& canvas, const Transform& node, Vector2 screenPoint, Graphic*& top) {
  // An inactive object ends the walk for its whole subtree. Each later hit overwrites `top`, so a
  // child beats its parent and a later sibling beats an earlier one.
  const GameObject& object = *node.gameObject();
  if (!object.activeInHierarchy()) return;
  for (Graphic* g : object.GetComponents<Graphic>())
    if (Hits(*g, canvas, screenPoint)) top = g;
  for (const Transform* child : node.children())
    if (child && !CanvasOrder::IsOwnUnit(*child)) TopIn(canvas, *child, screenPoint, top);
}

}  // namespace

void InterfaceRaycaster::Install() {
  // A query that is already set stays in place, so repeated calls change nothing.
  if (!PointerOverInterface::IsAvailable()) PointerOverInterface::SetQuery(&InterfaceRaycaster::IsPointerOverGameObject);
}

Graphic* InterfaceRaycaster::RaycastTop(Vector2 screenPoint) {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  if (PointerOverInterface::IsOverOverlay(screenPoint)) return nullptr;
  const std::vector<const Canvas*> units = CanvasOrder::Collect(*world);
  // The units come in draw order, so the reverse walk meets the front one first and can stop at
  // its first hit.
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
    Graphic* top = nullptr;
    TopIn(**unit, (*unit)->transform(), screenPoint, top);
    if (top) return top;
  }
  return nullptr;
}

bool InterfaceRaycaster::IsPointOverInterface(Vector2 screenPoint) {
  return PointerOverInterface::IsOverOverlay(screenPoint) || RaycastTop(screenPoint) != nullptr;
}

bool InterfaceRaycaster::IsTakenByOther(Vector2 screenPoint, const Transform& owner) {
  // RaycastTop returns null under the overlay, which would read as not taken, so the overlay is
  // tested separately.
  if (PointerOverInterface::IsOverOverlay(screenPoint)) return true;
  const Graphic* top = RaycastTop(screenPoint);
  return top && !top->transform().IsChildOf(&owner);
}

bool InterfaceRaycaster::IsPointerOverGameObject(int fingerId) {
  // A finger id that is not among this frame's touches counts as not over anything.
  for (const Touch& touch : Input::touches())
    if (touch.fingerId == fingerId) return RaycastTop(touch.position) != nullptr;
  return false;
}

}  // namespace Host
