#include "host/loop/ComponentIndex.h"

namespace Host {

void ComponentIndex::Add(Component& component, std::uint64_t key) {
  auto& bucket = buckets_[std::type_index(typeid(component))];
  if (!bucket) bucket = std::make_unique<Bucket>();
  if (bucket->entries.empty()) ++generation_;
  auto& entries = bucket->entries;
  // Almost always the newest key; components added to older objects go in their place.
  auto at = entries.end();
  if (!entries.empty() && entries.back().key > key)
    at = std::upper_bound(entries.begin(), entries.end(), key, [](std::uint64_t k, const Entry& e) { return k < e.key; });
  entries.insert(at, Entry{key, &component});
}

void ComponentIndex::Remove(const Component& component, std::uint64_t key) {
  auto found = buckets_.find(std::type_index(typeid(component)));
  if (found == buckets_.end()) return;
  auto& entries = found->second->entries;
  auto at = std::lower_bound(entries.begin(), entries.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
  if (at != entries.end() && at->component == &component) entries.erase(at);
}

}  // namespace Host
