// The world's components grouped by concrete type, so a lookup by type visits only the components
// that can match, whatever else the world holds.
//
// Each entry carries the world's order key (object creation order, then component order), so results
// come out in the order a walk over every object would give. A query type T is matched against one
// component of each concrete type once and remembered until a new concrete type appears.
//
// A remove only marks its entry (a search by key, nothing shifts); a type's marked entries are swept
// out together once they make up half of its list, so removing K components costs in proportion to K.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/objects/Component.h"

namespace Host {

class ComponentIndex {
 public:
  struct Entry {
    std::uint64_t key;
    Component* component;  // null: removed, waiting for the sweep
  };

  void Add(Component& component, std::uint64_t key);
  void Remove(const Component& component, std::uint64_t key);

  // Calls visit(entry) for every indexed component that is a T, in key order, until it returns true.
  template <class T, class F>
  void Visit(F&& visit) const;

 private:
  struct Bucket {
    std::vector<Entry> entries;  // sorted by key
    std::size_t live = 0;        // entries with a component
  };
  struct Match {
    std::uint64_t generation = 0;
    std::vector<const Bucket*> buckets;
  };

  template <class T>
  const std::vector<const Bucket*>& BucketsOf() const;
  template <class F>
  static bool VisitMerged(const std::vector<const Bucket*>& buckets, std::size_t* at, F& visit);

  std::unordered_map<std::type_index, std::unique_ptr<Bucket>> buckets_;
  // Bumped whenever a bucket gains its first live entry, which may add a match to a remembered query.
  std::uint64_t generation_ = 1;
  mutable std::unordered_map<std::type_index, Match> matches_;
};

template <class T>
const std::vector<const ComponentIndex::Bucket*>& ComponentIndex::BucketsOf() const {
  Match& match = matches_[std::type_index(typeid(T))];
  if (match.generation != generation_) {
    match.buckets.clear();
    for (const auto& [type, bucket] : buckets_) {
      if (bucket->live == 0) continue;
      const auto sample = std::find_if(bucket->entries.begin(), bucket->entries.end(), [](const Entry& e) { return e.component; });
      if (dynamic_cast<T*>(sample->component)) match.buckets.push_back(bucket.get());
    }
    match.generation = generation_;
  }
  return match.buckets;
}

// Several concrete types walked together, smallest key first; `at` holds one position per bucket.
template <class F>
bool ComponentIndex::VisitMerged(const std::vector<const Bucket*>& buckets, std::size_t* at, F& visit) {
  for (;;) {
    std::size_t best = buckets.size();
    for (std::size_t b = 0; b < buckets.size(); ++b)
      if (at[b] < buckets[b]->entries.size() &&
          (best == buckets.size() || buckets[b]->entries[at[b]].key < buckets[best]->entries[at[best]].key))
        best = b;
    if (best == buckets.size()) return false;
    const Entry& e = buckets[best]->entries[at[best]++];
    if (e.component && visit(e)) return true;
  }
}

template <class T, class F>
void ComponentIndex::Visit(F&& visit) const {
  const auto& buckets = BucketsOf<T>();
  if (buckets.size() == 1) {
    for (const Entry& e : buckets.front()->entries)
      if (e.component && visit(e)) return;
    return;
  }
  // A lookup every frame allocates nothing: a handful of types keep their positions on the stack.
  constexpr std::size_t OnStack = 16;
  if (buckets.size() <= OnStack) {
    std::array<std::size_t, OnStack> at{};
    VisitMerged(buckets, at.data(), visit);
    return;
  }
  std::vector<std::size_t> at(buckets.size(), 0);
  VisitMerged(buckets, at.data(), visit);
}

}  // namespace Host
