#include "host/ui/InterfaceRaycaster.h"

#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Host {

void InterfaceRaycaster::Install() {
  if (!PointerOverInterface::IsAvailable()) PointerOverInterface::SetQuery(&InterfaceRaycaster::IsPointerOverGameObject);
}

Graphic* InterfaceRaycaster::RaycastTop(Vector2 screenPoint) {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  Graphic* best = nullptr;
  int bestOrder = 0;
  for (Graphic* g : world->FindObjectsOfType<Graphic>()) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    Canvas* canvas = g->canvas();
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    if (!CanvasGroup::BlocksRaycasts(*g)) continue;
    RectTransform* rect = g->rectTransform();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, canvas->ConversionCamera()))
      continue;
    if (!RectMask2D::IsPointVisible(g->transform(), screenPoint, *canvas)) continue;
    // Later graphics draw over earlier ones on the same canvas order.
    if (!best || canvas->sortingOrder >= bestOrder) {
      best = g;
      bestOrder = canvas->sortingOrder;
    }
  }
  return best;
}

bool InterfaceRaycaster::IsPointOverInterface(Vector2 screenPoint) { return RaycastTop(screenPoint) != nullptr; }

bool InterfaceRaycaster::IsPointerOverGameObject(int fingerId) {
  for (const Touch& touch : Input::touches())
    if (touch.fingerId == fingerId) return IsPointOverInterface(touch.position);
  return false;
}

}  // namespace Host
