/*
 * Lists the canvases that draw as their own units, sorted by layer and then order.
 */
#include "host/ui/CanvasOrder.h"

#include <utility>

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/ui/Canvas.h"

namespace Host {

void CanvasOrder::Collect(World& world, std::vector<Canvas*>& found, std::vector<const Canvas*>& out) {
  out.clear();
  world.FindObjectsOfType(found);
  for (const Canvas* canvas : found)
    if (canvas->enabled() && canvas->gameObject()->activeInHierarchy() && canvas->IsSortingRoot()) out.push_back(canvas);
  // An insertion sort: a handful of canvases, stable, and unlike std::stable_sort no buffer to allocate.
  for (std::size_t i = 1; i < out.size(); ++i) {
    const Canvas* moving = out[i];
    const int layer = moving->sortingLayerIndex(), order = moving->sortingOrder;
    std::size_t j = i;
    // Units at (1, 0), (0, 5) and (0, 2) end as (0, 2), (0, 5), (1, 0). DrawsBefore is strict, so
    // equal units stop the shift and keep the world's order.
    for (; j > 0 && DrawsBefore(layer, order, out[j - 1]->sortingLayerIndex(), out[j - 1]->sortingOrder); --j) out[j] = out[j - 1];
    out[j] = moving;
  }
}

std::vector<const Canvas*> CanvasOrder::Collect(World& world) {
  std::vector<Canvas*> found;
  std::vector<const Canvas*> out;
  Collect(world, found, out);
  return out;
}

bool CanvasOrder::IsOwnUnit(const Transform& child) {
  const Canvas* canvas = child.gameObject()->GetComponent<Canvas>();
  // A disabled canvas answers false, in line with Collect, which doesn't list it as a unit either.
  return canvas && canvas->enabled() && canvas->overrideSorting;
}

}  // namespace Host
