// One running animation of a value over time: its settings, its clock and its callbacks.
//
// A tween captures its start value on its first step (after its delay), then each step writes
// start + (end - start) x ease(fraction). Passes repeat `loops` times (-1: endlessly); a yoyo pass runs
// backwards. When the last pass ends the tween writes its end value, calls its completion callback
// and is removed. Game code holds tweens through Tweener; the tween manager steps them.
#pragma once

#include "host/core/Delegate.h"
#include "host/objects/Handle.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"

namespace Host {

class Tween {
 public:
  explicit Tween(float duration) : duration(duration) {}
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings (set them before the first step).
  float duration;
  Ease ease = Ease::Linear;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool ignoreTimeScale = false;
  const void* target = nullptr;  // the key of the by-target operations (kill, rewind, is-tweening)
  Handle<Destroyable> link;      // when set and destroyed, the tween dies without callbacks
  bool hasLink = false;
  // Called after every step with the elapsed fraction of the present pass (1 on the last step).
  Delegate<void(float)> onUpdate;
  Action onComplete;

  // State.
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_; }
  bool IsComplete() const { return complete_; }
  bool IsStarted() const { return started_; }
  double Elapsed() const { return elapsed_; }
  int CompletedLoops() const;
  float ElapsedFraction() const { return fraction_; }

  // Control.
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  void Kill() { killed_ = true; }
  // Jumps to the end values, calls back and dies; an endless tween ends on its end value.
  void Complete();
  // Back to the start values and paused; a tween that has not stepped yet has nothing to restore.
  void Rewind();
  // From the start values again, playing.
  void Restart();

  // One step of dt seconds (the manager passes scaled or real time as the tween asks).
  void Advance(double dt);
  bool IsLinkBroken() const { return hasLink && !link; }

 protected:
  virtual void CaptureStart() = 0;
  // progress 0 is the start value and 1 the end value.
  virtual void Apply(float progress) = 0;

 private:
  float EndProgress() const;
  void Finish();

  bool started_ = false;
  bool paused_ = false;
  bool killed_ = false;
  bool complete_ = false;
  double elapsed_ = 0;
  double delayElapsed_ = 0;
  float fraction_ = 0;
};

}  // namespace Host
