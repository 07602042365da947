// A list used as a stack: index 0 is the bottom, the last entry the top. Entries are handles, so a
// piece destroyed while listed reads as null and never dangles.
#pragma once

#include <algorithm>
#include <vector>

#include "host/objects/Handle.h"

namespace Velmora::Logic::Iso {

template <class T>
class IsoStack {
 public:
  explicit IsoStack(std::size_t capacity = 2) { items_.reserve(capacity); }

  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  T* operator[](int index) const { return items_.at(static_cast<std::size_t>(index)).Get(); }

  void Push(T* item) { items_.emplace_back(item); }
  // Null when empty.
  T* Pop() {
    if (items_.empty()) return nullptr;
    T* top = items_.back().Get();
    items_.pop_back();
    return top;
  }
  T* Peek() const { return items_.empty() ? nullptr : items_.back().Get(); }
  T* Root() const { return items_.empty() ? nullptr : items_.front().Get(); }

  void Insert(int index, T* item) { items_.insert(items_.begin() + std::clamp(index, 0, Count()), Host::Handle<T>(item)); }
  // Removes the first equal entry; false when absent.
  bool Remove(const T* item) {
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (it->Get() == item) {
        items_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() { items_.clear(); }
  int IndexOf(const T* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].Get() == item) return static_cast<int>(i);
    return -1;
  }
  bool Contains(const T* item) const { return IndexOf(item) >= 0; }
  // The live entries, bottom first (a destroyed entry is skipped).
  std::vector<T*> Items() const {
    std::vector<T*> out;
    out.reserve(items_.size());
    for (const auto& h : items_)
      if (T* item = h.Get()) out.push_back(item);
    return out;
  }
  void Assign(const std::vector<T*>& items) {
    items_.clear();
    for (T* item : items) items_.emplace_back(item);
  }

 private:
  std::vector<Host::Handle<T>> items_;
};

}  // namespace Velmora::Logic::Iso
