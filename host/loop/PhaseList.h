// The components that have work in one phase of the frame (Start, Update, LateUpdate), in the world's
// order key (object creation order, then component order), so a frame walks only those and not every
// object. The world keeps each list as components go live and stop being live.
//
// Walk gives the same visits as a walk over every object would: objects made during the walk wait
// for the next frame, components added to an object the walk has not reached yet are visited, those
// added to the object under visit are not. Adds and removes during a walk are safe: after a change the
// walk finds its place again by key.
//
// A remove only marks its entry (a search by key, nothing shifts), and the marked entries are swept
// out together once they make up half the list, so unloading a scene of K components costs in
// proportion to K, not K squared.
#pragma once

#include <cstdint>
#include <vector>

#include "host/objects/Component.h"

namespace Host {

class PhaseList {
 public:
  void Add(Component& component, std::uint64_t key);
  void Remove(std::uint64_t key);
  bool empty() const { return live_ == 0; }
  std::size_t size() const { return live_; }

  // Calls visit(component) for each entry in key order. objectLimit: the first object order not to
  // visit (the world's next object order when the walk began); componentOrder() gives the world's next
  // component order, read when the walk reaches an object.
  template <class NextComponentOrder, class F>
  void Walk(std::uint32_t objectLimit, NextComponentOrder&& componentOrder, F&& visit);

 private:
  struct Entry {
    std::uint64_t key;
    Component* component;  // null: removed, waiting for the sweep
  };
  std::size_t After(std::uint64_t key) const;
  void SweepIfHalfRemoved();

  std::vector<Entry> entries_;  // sorted by key
  std::size_t live_ = 0;        // entries with a component
  std::uint64_t version_ = 0;   // bumped whenever entries move (an insert, a sweep)
};

template <class NextComponentOrder, class F>
void PhaseList::Walk(std::uint32_t objectLimit, NextComponentOrder&& componentOrder, F&& visit) {
  std::uint32_t object = 0;
  std::uint32_t componentLimit = 0;
  bool inObject = false;
  for (std::size_t i = 0; i < entries_.size();) {
    const Entry e = entries_[i];
    const auto objectOrder = static_cast<std::uint32_t>(e.key >> 32);
    if (objectOrder >= objectLimit) return;
    if (!e.component) {
      ++i;
      continue;
    }
    if (!inObject || objectOrder != object) {
      inObject = true;
      object = objectOrder;
      componentLimit = componentOrder();
    }
    const std::uint64_t version = version_;
    if (static_cast<std::uint32_t>(e.key) < componentLimit) visit(*e.component);
    i = version == version_ ? i + 1 : After(e.key);
  }
}

}  // namespace Host
