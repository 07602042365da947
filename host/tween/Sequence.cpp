#include "host/tween/Sequence.h"

#include <algorithm>

#include "host/tween/TweenManager.h"

namespace Host {

// The manager steps this one tween; it hands the sequence's time on to the step that owns it.
class Sequence::Driver final : public Tween {
 public:
  Driver() : Tween(0) {}

  struct Step {
    std::shared_ptr<Tween> tween;  // empty for an interval
    double start = 0;
    double length = 0;
  };
  std::vector<Step> steps;
  Action onKill;
  bool killReported = false;

  void ReportKill() {
    if (killReported) return;
    killReported = true;
    if (onKill) onKill();
  }

 protected:
  void CaptureStart() override {}
  // Linear ease: progress is the share of the sequence's duration that has played.
  void Apply(float progress) override {
    const double now = static_cast<double>(progress) * duration;
    if (now < played_) return;  // forward only
    for (Step& step : steps) {
      if (!step.tween || !step.tween->IsActive()) continue;
      if (now < step.start) break;
      const double from = std::max(played_, step.start);
      const double to = std::min(now, step.start + step.length);
      if (to > from) step.tween->Advance(to - from);
      // Frame times summed in floats: a step the sequence has passed ends exactly on its end value.
      if (now >= step.start + step.length && step.tween->IsActive()) step.tween->Complete();
    }
    played_ = now;
  }

 private:
  double played_ = 0;
};

Sequence::Driver* Sequence::driver() const { return static_cast<Driver*>(tween_.get()); }

Sequence Sequence::Create() {
  auto driver = std::make_shared<Driver>();
  // The manager's completion callback is the natural end; it reports the kill.
  std::weak_ptr<Driver> weak = driver;
  driver->onComplete = Action([weak] {
    if (auto live = weak.lock()) live->ReportKill();
  });
  TweenManager::Add(driver);
  return Sequence(std::shared_ptr<Tween>(std::move(driver)));
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  Driver* d = driver();
  if (!d || !tween) return *this;
  const double length = std::max(0.0f, tween->duration) * std::max(1, tween->loops) + std::max(0.0f, tween->delay);
  d->steps.push_back({std::move(tween), d->duration, length});
  d->duration = static_cast<float>(d->duration + length);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Driver* d = driver();
  if (!d) return *this;
  const double length = std::max(0.0f, seconds);
  d->steps.push_back({nullptr, d->duration, length});
  d->duration = static_cast<float>(d->duration + length);
  return *this;
}

Sequence& Sequence::OnKill(Action callback) {
  if (Driver* d = driver()) d->onKill = std::move(callback);
  return *this;
}

Sequence& Sequence::SetTarget(const void* target) {
  if (tween_) tween_->target = target;
  return *this;
}

Sequence& Sequence::SetUpdate(bool ignoreTimeScale) {
  if (tween_) tween_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

void Sequence::Kill(bool complete) {
  if (!tween_ || !tween_->IsActive()) return;
  // Held: the kill callback may drop the caller's copy of this sequence.
  const std::shared_ptr<Tween> held = tween_;
  if (complete) {
    held->Complete();  // steps to their ends, then the completion callback reports the kill
  } else {
    held->Kill();
    static_cast<Driver*>(held.get())->ReportKill();
  }
}

}  // namespace Host
