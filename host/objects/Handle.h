// A reference to a scene object, component or shared plain object that reads empty once the target
// is destroyed. Use it wherever one object remembers another across frames.
#pragma once

#include <memory>
#include <type_traits>

#include "host/core/Destroyable.h"

namespace Host {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : target_(other.Weak()) {}
  // From a live object that is owned by a shared pointer (every scene object and component is).
  Handle(T* target) {
    if (target) target_ = std::static_pointer_cast<T>(SharedFrom(target));
  }

  T* Get() const {
    auto strong = target_.lock();
    if (!strong) return nullptr;
    if constexpr (std::is_base_of_v<Destroyable, T>) {
      if (strong->IsDestroyed()) return nullptr;
    }
    return strong.get();
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }
  void Reset() { target_.reset(); }

  template <class U>
  bool operator==(const Handle<U>& o) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
  }
  bool operator==(std::nullptr_t) const { return IsEmpty(); }
  bool operator==(const T* p) const { return Get() == p; }

  const std::weak_ptr<T>& Weak() const { return target_; }

  // Casts to a derived type; empty when the target is not one.
  template <class U>
  Handle<U> As() const {
    if (auto strong = std::dynamic_pointer_cast<U>(target_.lock())) return Handle<U>(strong);
    return {};
  }

 private:
  template <class U>
  static auto SharedFrom(U* target) {
    return target->shared_from_this();
  }
  std::weak_ptr<T> target_;
};

}  // namespace Host
