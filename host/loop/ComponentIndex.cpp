#include "host/loop/ComponentIndex.h"

namespace Host {

namespace {
// Below this many marked entries a sweep is not worth its walk.
constexpr std::size_t SweepFloor = 32;
}  // namespace

void ComponentIndex::Add(Component& component, std::uint64_t key) {
  auto& bucket = buckets_[std::type_index(typeid(component))];
  if (!bucket) bucket = std::make_unique<Bucket>();
  if (bucket->live == 0) ++generation_;
  auto& entries = bucket->entries;
  // Almost always the newest key; components added to older objects go in their place.
  auto at = entries.end();
  if (!entries.empty() && entries.back().key > key)
    at = std::upper_bound(entries.begin(), entries.end(), key, [](std::uint64_t k, const Entry& e) { return k < e.key; });
  entries.insert(at, Entry{key, &component});
  ++bucket->live;
}

void ComponentIndex::Remove(const Component& component, std::uint64_t key) {
  auto found = buckets_.find(std::type_index(typeid(component)));
  if (found == buckets_.end()) return;
  Bucket& bucket = *found->second;
  auto& entries = bucket.entries;
  auto at = std::lower_bound(entries.begin(), entries.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
  if (at == entries.end() || at->component != &component) return;
  at->component = nullptr;
  --bucket.live;
  const std::size_t removed = entries.size() - bucket.live;
  if (removed >= SweepFloor && removed * 2 >= entries.size()) std::erase_if(entries, [](const Entry& e) { return !e.component; });
}

}  // namespace Host
