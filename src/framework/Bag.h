// Base of the shuffle bags: the items of the current pass, the random source and the draw function.
//
// Callers draw with GetNextItem(); the bag swaps that function as its state changes (filled, drained,
// between passes). A bag that has nothing to hand out draws T's default value.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "host/core/Delegate.h"
#include "host/core/Log.h"

namespace Velmora {

template <class T>
class Bag {
 public:
  using BagItemDelegate = Host::Delegate<T()>;
  // Returns k with 0 <= k < bound. Tests inject fixed sequences; the default is seeded from the clock.
  using RandomGenerator = std::function<int(int bound)>;

  BagItemDelegate GetNextItem;

  virtual ~Bag() = default;
  Bag(const Bag&) = delete;
  Bag& operator=(const Bag&) = delete;

  bool IsEmpty() const { return primaryBag.empty(); }

  virtual void Clear() {
    primaryBag.clear();
    GetNextItem = BagItemDelegate(&DefaultItem);
  }

  // Replaces whatever the bag held with a shuffled copy of items.
  virtual void FillBag(const std::vector<T>& items) {
    primaryBag = items;
    Shuffle(primaryBag);
    GetNextItem = BagItemDelegate(this, &Bag::DrawPrimary);
    StartPass();
  }

  // A random subset of at most maxCapacity items: shuffled, then cut from the end.
  void FillBag(const std::vector<T>& items, int maxCapacity) {
    primaryBag = items;
    Shuffle(primaryBag);
    const auto cap = static_cast<std::size_t>(maxCapacity < 0 ? 0 : maxCapacity);
    if (primaryBag.size() > cap) primaryBag.resize(cap);
    GetNextItem = BagItemDelegate(this, &Bag::DrawPrimary);
    StartPass();
  }

  void SetBagEmptyDelegate(Host::Action bagEmptyDelegate) { BagEmpty = std::move(bagEmptyDelegate); }

  // An injected generator's results are folded into range, so a careless one cannot index out of bounds.
  void SetRandomGenerator(RandomGenerator generator) {
    randomGenerator = generator ? std::move(generator) : ClockSeeded();
  }
  void Seed(std::uint64_t seed) { randomGenerator = Seeded(seed); }

 protected:
  explicit Bag(RandomGenerator generator = {}) : GetNextItem(&DefaultItem) {
    SetRandomGenerator(std::move(generator));
  }

  virtual T PrimaryDelegate() = 0;
  // A fresh pass begins (after any fill); repeating bags forget the items drawn in the last one.
  virtual void StartPass() {}

  static T DefaultItem() { return T{}; }

  // Filled from an empty list the bag has nothing to hand out: we draw the default value and say so
  // once, instead of reading past the end of the list.
  T DrawFromEmptyFill() {
    Host::Log::Warning("A bag filled with no items was drawn from; it hands out the default value.");
    GetNextItem = BagItemDelegate(&DefaultItem);
    return T{};
  }

  int NextRandom(int bound) {
    if (bound <= 1) return 0;
    const int k = randomGenerator(bound);
    if (k < 0) return 0;
    return k >= bound ? bound - 1 : k;
  }

  // Fills the list from its end: n - 1 draws with bounds n, n - 1, ..., 2.
  void Shuffle(std::vector<T>& list) {
    int i = static_cast<int>(list.size());
    while (i > 1) {
      const int k = NextRandom(i);
      --i;
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(i)]);
    }
  }

  // Removes and returns the item at index; the list must not be empty.
  static T TakeAt(std::vector<T>& list, std::size_t index) {
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
  }

  std::vector<T> primaryBag;
  Host::Action BagEmpty;
  RandomGenerator randomGenerator;

 private:
  T DrawPrimary() { return PrimaryDelegate(); }

  static RandomGenerator Seeded(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*engine); };
  }
  static RandomGenerator ClockSeeded() {
    return Seeded(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
};

}  // namespace Velmora
