// A bag that never runs dry: each pass hands out every item once, and the next pass is a fresh shuffle.
//
// The items move from primaryBag to secondaryBag during one pass and back during the next.
#pragma once

#include "framework/ShuffleBag.h"

namespace Velmora {

template <class T>
class RepeatingShuffleBag : public ShuffleBag<T> {
 public:
  using typename Bag<T>::RandomGenerator;
  using typename Bag<T>::BagItemDelegate;

  explicit RepeatingShuffleBag(RandomGenerator generator = {}) : ShuffleBag<T>(std::move(generator)) {}
  explicit RepeatingShuffleBag(const std::vector<T>& items, Host::Action bagEmptyDelegate = {},
                               RandomGenerator generator = {})
      : RepeatingShuffleBag(std::move(generator)) {
    this->FillBag(items);
    this->BagEmpty = std::move(bagEmptyDelegate);
  }

  void Clear() override {
    Bag<T>::Clear();
    secondaryBag.clear();
  }

 protected:
  // The capped fill of the base goes through here too, so a capped repeating bag runs its passes
  // like any other instead of losing its second list.
  void StartPass() override {
    secondaryBag.clear();
    secondaryBag.reserve(this->primaryBag.size());
  }

  T PrimaryDelegate() override {
    if (this->primaryBag.empty()) return this->DrawFromEmptyFill();
    return Move(this->primaryBag, secondaryBag, PickIndex(this->primaryBag.size()), &RepeatingShuffleBag::SecondaryDelegate);
  }

  virtual T SecondaryDelegate() {
    if (secondaryBag.empty()) return this->DrawFromEmptyFill();
    return Move(secondaryBag, this->primaryBag, PickIndex(secondaryBag.size()), &RepeatingShuffleBag::PrimaryDelegate);
  }

  // Front-drawing passes are reshuffled when the lists swap roles; the double-blind kind draws at random instead.
  virtual std::size_t PickIndex(std::size_t) { return 0; }
  virtual bool ReshuffleBetweenPasses() const { return true; }

  std::vector<T> secondaryBag;

 private:
  T Move(std::vector<T>& from, std::vector<T>& to, std::size_t index, T (RepeatingShuffleBag::*next)()) {
    T item = Bag<T>::TakeAt(from, index);
    to.push_back(item);
    if (from.empty()) {
      if (ReshuffleBetweenPasses()) this->Shuffle(to);
      this->GetNextItem = BagItemDelegate(this, next);
    }
    return item;
  }
};

}  // namespace Velmora
