// Tweens played one after another, with pauses between them, as one tween in the manager.
//
//   auto seq = Sequence::Create();
//   seq.Append(std::make_shared<ValueTween<float>>(get, set, -width, 0.4f))
//      .AppendInterval(2.0f)
//      .Append(std::make_shared<ValueTween<float>>(get, set, 0.0f, 0.4f))
//      .OnKill({this, &Banner::OnDone});
//   seq.Kill(true);  // jump to the end: every step ends on its end value, then on-kill runs
//
// Appended tweens belong to the sequence: make them directly (not through Tweens::..., which hands them
// to the manager as well). Each starts, and reads its start value, when the sequence reaches it. Append
// in the frame the sequence is made, before it first steps. The sequence plays forward once: loops,
// yoyo and rewind are not supported.
#pragma once

#include <memory>
#include <vector>

#include "host/core/Delegate.h"
#include "host/objects/Handle.h"
#include "host/tween/Tween.h"

namespace Host {

class Sequence {
 public:
  // Made in the current world's tween manager; without a world it is dead at once (logged).
  static Sequence Create();
  Sequence() = default;

  Sequence& Append(std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  // Runs once when the sequence dies: at its end, or by Kill with or without completion. Not when it
  // dies with a linked object or through a by-target kill of the manager.
  Sequence& OnKill(Action callback);
  Sequence& SetTarget(const void* target);
  Sequence& SetUpdate(bool ignoreTimeScale);
  template <class T>
  Sequence& SetLink(const Handle<T>& owner) {
    if (tween_) {
      tween_->link = Handle<Destroyable>(owner);
      tween_->hasLink = true;
    }
    return *this;
  }

  bool IsActive() const { return tween_ && tween_->IsActive(); }
  bool IsComplete() const { return tween_ && tween_->IsComplete(); }
  float Duration() const { return tween_ ? tween_->duration : 0; }
  double Elapsed() const { return tween_ ? tween_->Elapsed() : 0; }

  // complete: every step jumps to its end value (completion callbacks run) before on-kill.
  void Kill(bool complete = false);

  class Driver;

 private:
  explicit Sequence(std::shared_ptr<Tween> driver) : tween_(std::move(driver)) {}
  Driver* driver() const;

  std::shared_ptr<Tween> tween_;  // always a Driver
};

}  // namespace Host
