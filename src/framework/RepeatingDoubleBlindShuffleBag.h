// A repeating bag that draws a random position of the current pass at every draw.
#pragma once

#include "framework/RepeatingShuffleBag.h"

namespace Velmora {

template <class T>
class RepeatingDoubleBlindShuffleBag : public RepeatingShuffleBag<T> {
 public:
  using typename Bag<T>::RandomGenerator;

  explicit RepeatingDoubleBlindShuffleBag(RandomGenerator generator = {})
      : RepeatingShuffleBag<T>(std::move(generator)) {}
  // Only the generator goes to the delegated constructor; the items are filled in here, before
  // BagEmpty is set, so filling cannot invoke the delegate.
  explicit RepeatingDoubleBlindShuffleBag(const std::vector<T>& items, Host::Action bagEmptyDelegate = {},
                                          RandomGenerator generator = {})
      : RepeatingDoubleBlindShuffleBag(std::move(generator)) {
    this->FillBag(items);
    this->BagEmpty = std::move(bagEmptyDelegate);
  }

 protected:
  // The count is the number of items left in the list being drained; it is at least 1, since both
  // draws handle an empty list first.
  std::size_t PickIndex(std::size_t count) override {
    return static_cast<std::size_t>(this->NextRandom(static_cast<int>(count)));
  }
  // Each draw already picks a random position, so the order of the list does not matter.
  bool ReshuffleBetweenPasses() const override { return false; }
};

}  // namespace Velmora
