/*
 * Spends each step first on the delay, then on the elapsed time, from which it derives the pass,
 * the direction and the eased progress for Apply. The end is reached through Advance on the last
 * pass or through Complete on demand. Finish marks the tween dead before onComplete runs, so that
 * callback finds it inactive.
 */
#include "host/tween/Tween.h"

#include <cmath>

namespace Host {

namespace {
// Frame steps are floats summed in double; a pass that is this close to its end counts as ended.
constexpr double EndTolerance = 1e-5;
}  // namespace

int Tween::CompletedLoops() const {
  if (duration <= 0) return complete_ ? loops : 0;
  return static_cast<int>(std::floor(elapsed_ / duration + EndTolerance));
}

float Tween::EndProgress() const {
  // A yoyo that ran an even number of passes is back at its start.
  if (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) return 0;
  return 1;
}

void Tween::Finish() {
  complete_ = true;
  killed_ = true;
  if (onComplete) onComplete();
}

void Tween::Complete() {
  if (killed_) return;
  if (!started_) {
    started_ = true;
    CaptureStart();
  }
  Apply(EndProgress());
  fraction_ = 1;
  Finish();
}

void Tween::Rewind() {
  if (killed_) return;
  // started_ stays set, so a later play reuses the start value captured the first time.
  if (started_) Apply(0);
  elapsed_ = 0;
  delayElapsed_ = 0;
  fraction_ = 0;
  paused_ = true;
}

void Tween::Restart() {
  if (killed_) return;
  Rewind();
  paused_ = false;
}

void Tween::Advance(double dt) {
  if (killed_ || paused_) return;
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    // Only time past the delay plays: delay 0.5, 0.4 already waited and a step of 0.2 leave 0.1.
    dt = delayElapsed_ - delay;
  }
  if (!started_) {
    started_ = true;
    CaptureStart();
  }
  elapsed_ += dt;
  if (duration <= 0) {
    Apply(EndProgress());
    fraction_ = 1;
    if (onUpdate) onUpdate(1);
    if (loops >= 0 && !killed_) Finish();
    return;
  }
  if (loops >= 0 && elapsed_ >= static_cast<double>(duration) * loops - EndTolerance) {
    Apply(EndProgress());
    fraction_ = 1;
    if (onUpdate) onUpdate(1);
    // onUpdate may have killed or completed the tween; finishing again would call onComplete after
    // a kill, or twice.
    if (!killed_) Finish();
    return;
  }
  const double pass = std::floor(elapsed_ / duration);
  const float fraction = static_cast<float>((elapsed_ - pass * duration) / duration);
  // Duration 1 and elapsed 1.25 give pass 1 and fraction 0.25, so a yoyo eases 0.75.
  const bool backwards = loopType == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1;
  Apply(Evaluate(ease, backwards ? 1 - fraction : fraction));
  fraction_ = fraction;
  if (onUpdate) onUpdate(fraction);
}

}  // namespace Host
