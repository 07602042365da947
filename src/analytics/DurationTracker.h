// A pausable stopwatch in seconds, advanced by DurationTrackers while it is live.
#pragma once

namespace Velmora {

class DurationTracker {
 public:
  // Starts from a stored duration, so time adds up across runs of the game.
  explicit DurationTracker(float beginningDuration) : _duration(beginningDuration) {}

  float Duration() const { return _duration; }
  bool Paused() const { return _paused; }

  void Pause() { _paused = true; }
  void Unpause() { _paused = false; }
  // deltaTime in seconds; ignored while paused.
  void Update(float deltaTime) {
    if (!_paused) _duration += deltaTime;
  }

 private:
  float _duration;
  bool _paused = false;
};

}  // namespace Velmora
