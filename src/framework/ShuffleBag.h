// A bag that hands out each item once, in shuffled order, and then reports that it is empty.
#pragma once

#include "framework/Bag.h"

namespace Velmora {

template <class T>
class ShuffleBag : public Bag<T> {
 public:
  using typename Bag<T>::RandomGenerator;

  explicit ShuffleBag(RandomGenerator generator = {}) : Bag<T>(std::move(generator)) {}
  explicit ShuffleBag(const std::vector<T>& items, Host::Action bagEmptyDelegate = {},
                      RandomGenerator generator = {})
      : ShuffleBag(std::move(generator)) {
    this->FillBag(items);
    this->BagEmpty = std::move(bagEmptyDelegate);
  }

 protected:
  // The last item switches the bag to default draws before BagEmpty runs, so a BagEmpty that refills
  // leaves the bag drawing from the new items.
  T PrimaryDelegate() override { return TakeItem(0); }

  T TakeItem(std::size_t index) {
    if (this->primaryBag.empty()) return this->DrawFromEmptyFill();
    T item = Bag<T>::TakeAt(this->primaryBag, index);
    if (this->primaryBag.empty()) {
      this->GetNextItem = typename Bag<T>::BagItemDelegate(&Bag<T>::DefaultItem);
      if (this->BagEmpty) {
        const Host::Action bagEmpty = this->BagEmpty;
        bagEmpty();
      }
    }
    return item;
  }
};

}  // namespace Velmora
