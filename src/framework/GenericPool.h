// Base of every pool: the available objects (handed out from the front) and the lent ones (in the
// order lent). An object is in exactly one of the two lists; pools never cap how many they create.
//
// Ref is how the pool holds its objects: shared pointers for plain objects, handles for scene
// components (the world owns those, and a handle reads empty once one is destroyed).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "host/objects/Handle.h"

namespace Velmora {

namespace PoolDetail {
template <class T>
bool Same(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a.get() == b.get();
}
// By identity of the target, so two destroyed components are not taken for one another.
template <class T>
bool Same(const Host::Handle<T>& a, const Host::Handle<T>& b) {
  return !a.Weak().owner_before(b.Weak()) && !b.Weak().owner_before(a.Weak());
}
}  // namespace PoolDetail

template <class T, class Ref = std::shared_ptr<T>>
class GenericPool {
 public:
  using Item = Ref;

  virtual ~GenericPool() = default;
  GenericPool(const GenericPool&) = delete;
  GenericPool& operator=(const GenericPool&) = delete;

  void InitPool(int size) {
    const auto n = static_cast<std::size_t>(size < 0 ? 0 : size);
    pool.reserve(n);
    releasePool.reserve(n);
    for (std::size_t i = 0; i < n; ++i) CreateNewPooledObject();
  }

  // Creates one object when none is available; empty only when even that failed.
  virtual Ref GetPooledObject() {
    // Scene objects destroyed while they were available are dropped, never handed out.
    while (!pool.empty() && !pool.front()) pool.erase(pool.begin());
    if (pool.empty()) CreateNewPooledObject();
    if (pool.empty()) return Ref{};
    Ref t = std::move(pool.front());
    pool.erase(pool.begin());
    releasePool.push_back(t);
    return t;
  }

  // Returning an object that is already available changes nothing. An empty one (a destroyed
  // component) is only forgotten.
  virtual void ReturnToPool(Ref t) {
    if (t && Contains(pool, t)) return;
    if (t) pool.push_back(t);
    auto it = std::find_if(releasePool.begin(), releasePool.end(), [&](const Ref& r) { return PoolDetail::Same(r, t); });
    if (it != releasePool.end()) releasePool.erase(it);
  }

  // In lending order, each through the overridable return.
  void ReturnAllReleasedObjects() {
    while (!releasePool.empty()) {
      const std::size_t before = releasePool.size();
      ReturnToPool(releasePool.front());
      if (releasePool.size() == before) releasePool.erase(releasePool.begin());  // never loop on an odd return
    }
  }

  int Available() const { return static_cast<int>(pool.size()); }
  int ReleasePoolCount() const { return static_cast<int>(releasePool.size()); }
  int Count() const { return Available() + ReleasePoolCount(); }
  bool PoolIsEmpty() const { return pool.empty(); }

  // The object stays lent.
  Ref BorrowReleasedAtIndex(int index) const {
    if (index < 0 || index >= ReleasePoolCount()) return Ref{};
    return releasePool[static_cast<std::size_t>(index)];
  }
  Ref FindReleased(const std::function<bool(const Ref&)>& match) const {
    for (const auto& r : releasePool)
      if (match(r)) return r;
    return Ref{};
  }
  std::vector<Ref> FindAllReleased(const std::function<bool(const Ref&)>& match) const {
    std::vector<Ref> out;
    for (const auto& r : releasePool)
      if (match(r)) out.push_back(r);
    return out;
  }

  // Forgets every object; the objects themselves are left alone.
  virtual void Clear() {
    pool.clear();
    releasePool.clear();
  }

 protected:
  GenericPool() = default;

  virtual void CreateNewPooledObject() = 0;

  static bool Contains(const std::vector<Ref>& list, const Ref& t) {
    return std::any_of(list.begin(), list.end(), [&](const Ref& r) { return PoolDetail::Same(r, t); });
  }

  std::vector<Ref> pool;
  std::vector<Ref> releasePool;
};

}  // namespace Velmora
