// The one order the interface draws in and takes pointers in, so what is drawn on top is what a press
// reaches first.
//
// Canvases that draw as units of their own (Canvas::IsSortingRoot) go by sorting layer (the project's
// table), then sortingOrder, then the order the world lists them; inside a unit, its hierarchy in
// order (a parent before its children, earlier siblings first), leaving out nested units. The window's
// draw list (Host::SceneDrawList) places the world's renderers among them by the same layer and order;
// the pointer test (Host::InterfaceRaycaster) walks the same units from the top down.
#pragma once

#include <vector>

namespace Host {

class Canvas;
class Transform;
class World;

class CanvasOrder {
 public:
  // The enabled units on active objects, first drawn first. `found` is storage the caller keeps
  // (with `out`), so a steady frame allocates nothing.
  static void Collect(World& world, std::vector<Canvas*>& found, std::vector<const Canvas*>& out);
  static std::vector<const Canvas*> Collect(World& world);
  // A child in a unit's hierarchy that is a unit of its own (an enabled canvas overriding the
  // sorting), drawn in its own place rather than with its parent.
  static bool IsOwnUnit(const Transform& child);
  // Whether `a` draws before `b`: layer, then order.
  static bool DrawsBefore(int layerA, int orderA, int layerB, int orderB) {
    return layerA != layerB ? layerA < layerB : orderA < orderB;
  }
};

}  // namespace Host
