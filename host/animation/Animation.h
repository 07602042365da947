// A small clip player for scene objects that only need to turn: the default clip turns the object's
// local z angle from rotationFrom to rotationTo (degrees) over clipLength seconds, looping or once,
// in game time. Play() starts it from the beginning; playAutomatically starts it when the component
// starts. Scale and position stay free for tweens to drive meanwhile.
#pragma once

#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class Animation : public Component {
 public:
  float rotationFrom = 0;
  float rotationTo = 360;
  float clipLength = 1;  // seconds; 0 or less shows rotationTo at once
  bool loop = true;
  bool playAutomatically = false;

  bool IsPlaying() const { return playing_; }
  // Seconds into the clip.
  float Time() const { return time_; }

  void Play();
  void Stop() { playing_ = false; }

  void Start() override;
  void Update() override;

  static void Describe(ComponentSchema<Animation>& s);

 private:
  void Apply();

  bool playing_ = false;
  float time_ = 0;
};

}  // namespace Host
