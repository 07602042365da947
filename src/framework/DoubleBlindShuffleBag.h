// A one-pass bag that draws a random position at every draw instead of taking the front.
#pragma once

#include "framework/ShuffleBag.h"

namespace Velmora {

template <class T>
class DoubleBlindShuffleBag : public ShuffleBag<T> {
 public:
  using typename Bag<T>::RandomGenerator;

  explicit DoubleBlindShuffleBag(RandomGenerator generator = {}) : ShuffleBag<T>(std::move(generator)) {}
  explicit DoubleBlindShuffleBag(const std::vector<T>& items, Host::Action bagEmptyDelegate = {},
                                 RandomGenerator generator = {})
      : DoubleBlindShuffleBag(std::move(generator)) {
    this->FillBag(items);
    this->BagEmpty = std::move(bagEmptyDelegate);
  }

 protected:
  T PrimaryDelegate() override {
    if (this->primaryBag.empty()) return this->DrawFromEmptyFill();
    return this->TakeItem(static_cast<std::size_t>(this->NextRandom(static_cast<int>(this->primaryBag.size()))));
  }
};

}  // namespace Velmora
