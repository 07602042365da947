#include "host/loop/PhaseList.h"

#include <algorithm>

namespace Host {

namespace {
// Below this many entries a sweep is not worth its walk.
constexpr std::size_t SweepFloor = 32;
}  // namespace

std::size_t PhaseList::After(std::uint64_t key) const {
  return static_cast<std::size_t>(
      std::upper_bound(entries_.begin(), entries_.end(), key, [](std::uint64_t k, const Entry& e) { return k < e.key; }) -
      entries_.begin());
}

void PhaseList::Add(Component& component, std::uint64_t key) {
  // Almost always the newest key; components of older objects going live go in their place, and a
  // component that comes back (enabled again) takes its marked entry back.
  auto at = entries_.end();
  if (!entries_.empty() && entries_.back().key >= key) {
    at = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
    if (at != entries_.end() && at->key == key) {
      if (!at->component) {
        at->component = &component;
        ++live_;
      }
      return;
    }
  }
  entries_.insert(at, Entry{key, &component});
  ++live_;
  ++version_;
}

void PhaseList::Remove(std::uint64_t key) {
  auto at = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
  if (at == entries_.end() || at->key != key || !at->component) return;
  at->component = nullptr;
  --live_;
  SweepIfHalfRemoved();
}

void PhaseList::SweepIfHalfRemoved() {
  const std::size_t removed = entries_.size() - live_;
  if (removed < SweepFloor || removed * 2 < entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.component; });
  ++version_;
}

}  // namespace Host
