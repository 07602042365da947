// The turning clip of a scene object.
#include "host/animation/Animation.h"

#include <cmath>

#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

// Turns an object about its local z axis by interpolating between two angles. Play rewinds and
// shows the first angle at once, Update moves time_ on by the frame's delta, and both end in
// Apply, which works the angle out from time_.
void Animation::Describe(ComponentSchema<Animation>& s) {
  s.Field("rotationFrom", &Animation::rotationFrom)
      .Field("rotationTo", &Animation::rotationTo)
      .Field("clipLength", &Animation::clipLength)
      .Field("loop", &Animation::loop)
      .Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::Play() {
  time_ = 0;
  playing_ = true;
  Apply();
}

void Animation::Start() {
  // A clip already set playing before Start is not rewound.
  if (playAutomatically && !playing_) Play();
}

void Animation::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // A clip of no length ends here even when looping, so fmod below never gets a zero divisor.
  if (clipLength <= 0 || (!loop && time_ >= clipLength)) {
    time_ = clipLength > 0 ? clipLength : 0;
    playing_ = false;
  } else if (loop) {
    time_ = std::fmod(time_, clipLength);
  }
  Apply();
}

void Animation::Apply() {
  // For 0 to 360 degrees over 2 seconds, time_ 0.5 gives t 0.25 and an angle of 90.
  const float t = clipLength > 0 ? time_ / clipLength : 1;
  Vector3 euler = transform().localEulerAngles();
  euler.z = rotationFrom + (rotationTo - rotationFrom) * t;
  transform().SetLocalEulerAngles(euler);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Animation)
