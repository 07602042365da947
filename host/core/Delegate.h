// A callable bound to (object, operation) that compares equal to another bound to the same pair.
//
// The bus and every event list remove "the same handler" by this equality, so a component can
// deregister with a fresh Delegate(this, &Component::Method). Calling never allocates; binding a
// capturing lambda allocates once, and such a delegate only equals its own copies.
//
// A delegate bound to a member of a Destroyable (every component and scene object) also holds the
// object's liveness token: lists that call a snapshot of their listeners ask IsAlive() first, so a
// listener whose owner was destroyed earlier in the same dispatch is skipped, never called on freed memory.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "host/core/Destroyable.h"

namespace Host {

template <class Signature>
class Delegate;

// The signature-independent part of every delegate, so tables can hold delegates of any signature.
class DelegateBase {
 public:
  DelegateBase() = default;

  explicit operator bool() const { return invoke_ != nullptr; }
  bool IsEmpty() const { return invoke_ == nullptr; }
  const void* Target() const { return target_; }
  // False once the bound object was destroyed; always true for delegates without such an owner.
  bool IsAlive() const { return !guarded_ || *static_cast<const bool*>(heap_.get()); }

  friend bool operator==(const DelegateBase& a, const DelegateBase& b) {
    return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.heap_ == b.heap_ &&
           std::memcmp(a.storage_, b.storage_, sizeof(storage_)) == 0;
  }

 protected:
  using ErasedInvoke = void (*)();
  // Member function pointers are up to two words on our ABI; free function pointers one.
  static constexpr std::size_t StorageSize = 2 * sizeof(void*);

  const void* target_ = nullptr;        // the bound object; null for free functions
  ErasedInvoke invoke_ = nullptr;       // typed trampoline, cast back by Delegate<Sig>
  alignas(void*) unsigned char storage_[StorageSize] = {};  // the operation (member or function pointer)
  std::shared_ptr<void> heap_;          // a functor too big or too stateful for storage_, or the liveness token
  bool guarded_ = false;                // heap_ holds the bound object's liveness token

  template <class Signature>
  friend class Delegate;
};

template <class R, class... A>
class Delegate<R(A...)> : public DelegateBase {
  using Invoke = R (*)(const DelegateBase&, A...);

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // A member function of an object: equal to any delegate of the same object and member.
  template <class T>
  Delegate(T* object, R (T::*method)(A...)) {
    Bind(object, method);
  }
  template <class T>
  Delegate(const T* object, R (T::*method)(A...) const) {
    Bind(object, method);
  }

  // A free or static function: equal to any delegate of the same function.
  Delegate(R (*function)(A...)) {
    if (!function) return;
    std::memcpy(storage_, &function, sizeof(function));
    invoke_ = reinterpret_cast<ErasedInvoke>(static_cast<Invoke>(&CallFunction));
  }

  // A functor (usually a lambda). With an owner, the owner is the bound object for logs and lookups,
  // but equality still needs the very same functor copy: keep the delegate to remove it later.
  template <class F>
    requires(std::is_invocable_r_v<R, F&, A...> && !std::is_convertible_v<F, R (*)(A...)> &&
             !std::is_base_of_v<DelegateBase, std::decay_t<F>>)
  Delegate(F&& functor, const void* owner = nullptr) {
    heap_ = std::make_shared<std::decay_t<F>>(std::forward<F>(functor));
    target_ = owner;
    invoke_ = reinterpret_cast<ErasedInvoke>(static_cast<Invoke>(&CallFunctor<std::decay_t<F>>));
  }

  // Captureless lambdas convert to function pointers and compare by that function.
  template <class F>
    requires(std::is_convertible_v<F, R (*)(A...)> && !std::is_same_v<std::decay_t<F>, R (*)(A...)> &&
             !std::is_base_of_v<DelegateBase, std::decay_t<F>>)
  Delegate(F&& functor) : Delegate(static_cast<R (*)(A...)>(functor)) {}

  R operator()(A... args) const { return reinterpret_cast<Invoke>(invoke_)(*this, std::forward<A>(args)...); }

  // Calls a delegate stored as its base (the bus tables do this; the key guarantees the signature).
  static R CallErased(const DelegateBase& base, A... args) {
    return reinterpret_cast<Invoke>(ErasedOf(base))(base, std::forward<A>(args)...);
  }

 private:
  static ErasedInvoke ErasedOf(const DelegateBase& base) { return base.invoke_; }

  template <class T, class M>
  void Bind(T* object, M method) {
    static_assert(sizeof(M) <= StorageSize, "member pointer too large for a delegate");
    if (!object || !method) return;
    target_ = object;
    if constexpr (std::is_base_of_v<Destroyable, std::remove_const_t<T>>) {
      heap_ = std::const_pointer_cast<bool>(object->LivenessToken());
      guarded_ = true;
    }
    std::memcpy(storage_, &method, sizeof(M));
    invoke_ = reinterpret_cast<ErasedInvoke>(static_cast<Invoke>(&CallMember<T, M>));
  }

  // GCC at -O2 follows the virtual-call branch of a member pointer call into a small object with no
  // vtable and calls it out of bounds (-Warray-bounds); the pointer was bound to a member of T, so
  // the branch is never taken. Silenced here only, where the warning is known to be wrong.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
  template <class T, class M>
  static R CallMember(const DelegateBase& base, A... args) {
    const DelegateBase& self = base;
    M method;
    std::memcpy(&method, self.storage_, sizeof(M));
    auto* object = const_cast<T*>(static_cast<const T*>(self.target_));
    return (object->*method)(std::forward<A>(args)...);
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

  static R CallFunction(const DelegateBase& base, A... args) {
    const DelegateBase& self = base;
    R (*function)(A...);
    std::memcpy(&function, self.storage_, sizeof(function));
    return function(std::forward<A>(args)...);
  }

  template <class F>
  static R CallFunctor(const DelegateBase& base, A... args) {
    // Held for the call: the functor may clear or replace the very delegate that runs it.
    const std::shared_ptr<void> functor = base.heap_;
    return (*static_cast<F*>(functor.get()))(std::forward<A>(args)...);
  }
};

// The usual callback: an action without arguments.
using Action = Delegate<void()>;

}  // namespace Host
