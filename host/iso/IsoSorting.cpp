// Depth sorting of iso transforms.
#include "host/iso/IsoSorting.h"

#include <algorithm>

#include "host/core/Statics.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/World.h"

namespace Host {

// Gives iso transforms their drawing order and then hands each to the registered hooks. The hooks
// live in one static list, so they apply to whichever world is sorted. Install ties the pass to a
// world's render phase, where SortCurrent picks the current world and does nothing without one.
std::vector<IsoSorting::Hook>& IsoSorting::Hooks() {
  static std::vector<Hook> hooks;
  static StaticReset reset([] { hooks.clear(); });
  return hooks;
}

void IsoSorting::AddHook(Hook hook) { Hooks().push_back(std::move(hook)); }

void IsoSorting::RemoveHook(const Hook& hook) {
  auto& hooks = Hooks();
  // Removes one match only, so a hook added twice still runs once per transform.
  auto it = std::find(hooks.begin(), hooks.end(), hook);
  if (it != hooks.end()) hooks.erase(it);
}

void IsoSorting::Sort(World& world) {
  auto transforms = world.FindObjectsOfType<IsoTransform>();
  std::stable_sort(transforms.begin(), transforms.end(), [](const IsoTransform* a, const IsoTransform* b) {
    // At y = 0, x 2 and z 1 give depth 3, which sorts before x 0 and z 1 with depth 1.
    const float da = IsoProjection::Depth(a->position), db = IsoProjection::Depth(b->position);
    if (da != db) return da > db;
    if (a->position.y != b->position.y) return a->position.y < b->position.y;
    if (a->position.z != b->position.z) return a->position.z < b->position.z;
    return a->position.x < b->position.x;
  });
  int order = 0;
  for (IsoTransform* t : transforms) {
    t->depthOrder = order++;
    t->SyncWorld();
  }
  // A copy: a hook may add or remove hooks.
  const auto hooks = Hooks();
  // A separate loop, so the first hook already sees final orders and world positions on all
  // transforms.
  for (IsoTransform* t : transforms)
    for (const auto& hook : hooks) hook(*t);
}

void IsoSorting::SortCurrent() {
  if (World* world = World::TryCurrent()) Sort(*world);
}

void IsoSorting::Install(World& world) { world.AddPhaseHook(FramePhase::Render, Action(&IsoSorting::SortCurrent)); }
void IsoSorting::Uninstall(World& world) { world.RemovePhaseHook(FramePhase::Render, Action(&IsoSorting::SortCurrent)); }

}  // namespace Host
