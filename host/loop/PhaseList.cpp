#include "host/loop/PhaseList.h"

#include <algorithm>

namespace Host {

std::size_t PhaseList::After(std::uint64_t key) const {
  return static_cast<std::size_t>(
      std::upper_bound(entries_.begin(), entries_.end(), key, [](std::uint64_t k, const Entry& e) { return k < e.key; }) -
      entries_.begin());
}

void PhaseList::Add(Component& component, std::uint64_t key) {
  // Almost always the newest key; components of older objects going live go in their place.
  auto at = entries_.end();
  if (!entries_.empty() && entries_.back().key >= key) {
    at = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
    if (at != entries_.end() && at->key == key) return;
  }
  entries_.insert(at, Entry{key, &component});
  ++version_;
}

void PhaseList::Remove(std::uint64_t key) {
  auto at = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
  if (at == entries_.end() || at->key != key) return;
  entries_.erase(at);
  ++version_;
}

}  // namespace Host
