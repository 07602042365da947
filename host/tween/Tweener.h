// The game's hold on one tween: fluent settings right after creation, queries and control later.
//
// A Tweener stays safe to use after its tween ended or was killed: it then reads inactive and every
// call does nothing. An empty Tweener (no tween made) behaves the same.
#pragma once

#include <memory>

#include "host/tween/Tween.h"
#include "host/tween/ValueTween.h"

namespace Host {

class Tweener {
 public:
  Tweener() = default;
  explicit Tweener(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  Tweener& SetEase(Ease ease) {
    if (tween_) tween_->ease = ease;
    return *this;
  }
  // loops: number of passes, -1 for endless.
  Tweener& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (tween_) {
      tween_->loops = loops;
      tween_->loopType = type;
    }
    return *this;
  }
  Tweener& SetDelay(float seconds) {
    if (tween_) tween_->delay = seconds;
    return *this;
  }
  // true: steps by real frame time, ignoring the time scale.
  Tweener& SetUpdate(bool ignoreTimeScale) {
    if (tween_) tween_->ignoreTimeScale = ignoreTimeScale;
    return *this;
  }
  Tweener& SetTarget(const void* target) {
    if (tween_) tween_->target = target;
    return *this;
  }
  template <class T>
  Tweener& SetLink(const Handle<T>& owner) {
    if (tween_) {
      tween_->link = Handle<Destroyable>(owner);
      tween_->hasLink = true;
    }
    return *this;
  }
  Tweener& OnUpdate(Delegate<void(float)> callback) {
    if (tween_) tween_->onUpdate = std::move(callback);
    return *this;
  }
  Tweener& OnComplete(Action callback) {
    if (tween_) tween_->onComplete = std::move(callback);
    return *this;
  }
  // For value tweens of T: start from `start` rather than the value read on the first step.
  template <class T>
  Tweener& ChangeStartValue(const T& start) {
    if (auto* v = dynamic_cast<ValueTween<T>*>(tween_.get())) v->ChangeStartValue(start);
    return *this;
  }
  template <class T>
  Tweener& From(const T& start) {
    return ChangeStartValue(start);
  }

  bool IsActive() const { return tween_ && tween_->IsActive(); }
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
  bool IsComplete() const { return tween_ && tween_->IsComplete(); }
  float ElapsedFraction() const { return tween_ ? tween_->ElapsedFraction() : 0; }
  int CompletedLoops() const { return tween_ ? tween_->CompletedLoops() : 0; }
  float Duration() const { return tween_ ? tween_->duration : 0; }

  void Pause() {
    if (tween_) tween_->Pause();
  }
  void Play() {
    if (tween_) tween_->Play();
  }
  // complete: jump to the end values and call back first.
  void Kill(bool complete = false) {
    if (!tween_) return;
    if (complete)
      tween_->Complete();
    else
      tween_->Kill();
  }
  void Complete() {
    if (tween_) tween_->Complete();
  }
  void Rewind() {
    if (tween_) tween_->Rewind();
  }
  void Restart() {
    if (tween_) tween_->Restart();
  }

  Tween* Get() const { return tween_.get(); }
  explicit operator bool() const { return IsActive(); }

 private:
  std::shared_ptr<Tween> tween_;
};

}  // namespace Host
