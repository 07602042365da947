// The base of everything a handle or a delegate can outlive: it says whether it was destroyed.
//
// The liveness token is what delegates bound to a member of such an object keep: it reads false once
// the object is destroyed and stays readable after the object's memory is gone, so a listener list
// that still holds the delegate can skip it instead of calling into freed memory.
#pragma once

#include <memory>

namespace Host {

class Destroyable {
 public:
  Destroyable() = default;
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;
  virtual ~Destroyable() {
    if (life_) *life_ = false;
  }

  bool IsDestroyed() const { return destroyed_; }

  // Made on first use (most objects never bind a delegate); the same token for the object's whole life.
  std::shared_ptr<const bool> LivenessToken() const {
    if (!life_) life_ = std::make_shared<bool>(!destroyed_);
    return life_;
  }

 protected:
  void MarkDestroyed() {
    destroyed_ = true;
    if (life_) *life_ = false;
  }

 private:
  bool destroyed_ = false;
  mutable std::shared_ptr<bool> life_;
};

}  // namespace Host
