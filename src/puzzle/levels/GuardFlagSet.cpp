/*
 * Gathers the flags and numbers under one object when it wakes, holds them as handles, and hands
 * out plain pointers to those still alive. Each getter builds a new vector per call, so its
 * pointers are good only until a cell is destroyed. Before Awake has run, the lists are empty.
 */
#include "puzzle/levels/GuardFlagSet.h"

#include "framework/InstancesTracker.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardNumber.h"

namespace Velmora::Puzzle {

void GuardFlagSet::Describe(Host::ComponentSchema<GuardFlagSet>& s) { s.Field("id", &GuardFlagSet::id); }

void GuardFlagSet::Awake() {
  for (GuardFlag* flag : gameObject()->GetComponentsInChildren<GuardFlag>(true)) guardFlags_.emplace_back(flag);
  for (GuardNumber* number : gameObject()->GetComponentsInChildren<GuardNumber>(true)) guardNumbers_.emplace_back(number);
  InstancesTracker<GuardFlagSet>::Register(this);
}

void GuardFlagSet::OnDestroy() { InstancesTracker<GuardFlagSet>::Deregister(this); }

namespace {

template <class T>
std::vector<T*> Live(const std::vector<Host::Handle<T>>& handles) {
  std::vector<T*> out;
  // A destroyed cell's handle gives null and is left out: of three handles with the second gone,
  // two pointers remain and the third moves to index 1.
  for (const auto& h : handles)
    if (T* t = h.Get()) out.push_back(t);
  return out;
}

}  // namespace

std::vector<GuardFlag*> GuardFlagSet::GuardFlags() const { return Live(guardFlags_); }
std::vector<GuardNumber*> GuardFlagSet::GuardNumbers() const { return Live(guardNumbers_); }

std::vector<IFlag*> GuardFlagSet::Flags() const {
  std::vector<IFlag*> out;
  // Copied one by one because a vector of GuardFlag pointers does not convert to a vector of IFlag
  // pointers.
  for (GuardFlag* flag : GuardFlags()) out.push_back(flag);
  return out;
}

void GuardFlagSet::SetActive(bool active) { gameObject()->SetActive(active); }

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::GuardFlagSet)
